package natives.library;

import org.junit.jupiter.api.Test;

/** Every native with each object argument null in turn. */
class NullArgumentSweepTest extends Sweep {
  @Test
  void eachArgumentIsNullInTurn() {
    spoilEach("null", Call.Place::isArgument, value -> null);
  }
}
