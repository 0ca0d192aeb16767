package natives.library;

import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.Test;

/** Every native with each text in turn holding unpaired surrogates, and what a formatter or C would trip over. */
@Tag("slow")
@Tag("windows")
class BrokenTextSweepTest extends Sweep {
  @Test
  void eachTextIsBrokenInTurn() {
    spoilEachText("broken", "\udc00%s%n\0\ud800");
  }
}
