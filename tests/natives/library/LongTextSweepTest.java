package natives.library;

import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.Test;

/** Every native with each text in turn longer than 16 bits can count. */
@Tag("slow")
@Tag("windows")
class LongTextSweepTest extends Sweep {
  @Test
  void eachTextIsVeryLongInTurn() {
    spoilEachText("very long", "x".repeat(70_000));
  }
}
