package natives.library;

import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.Test;

/** Every native with an object of the wrong class, wherever Java's types admit one. */
@Tag("slow")
@Tag("windows")
class WrongClassSweepTest extends Sweep {
  @Test
  void eachValueHasTheWrongClassInTurn() {
    spoilEach("of the wrong class", place -> place.type == Object.class, value -> new int[0]);
  }
}
