package natives.library;

import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.Test;

/** Every native with each object argument null in turn. */
@Tag("slow")
@Tag("windows")
class NullArgumentSweepTest extends Sweep {
  @Test
  void eachArgumentIsNullInTurn() {
    spoilEach("null", Call.Place::isArgument, value -> null);
  }
}
