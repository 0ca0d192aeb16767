package natives.library;

import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.Test;

/** Every native with each key, element and field inside its arguments missing or null in turn. */
@Tag("slow")
@Tag("windows")
class MissingValueSweepTest extends Sweep {
  @Test
  void eachValueIsMissingInTurn() {
    spoilEach("missing", place -> !place.isArgument(), value -> null);
  }
}
