package bench;

/** One benchmark. A public class in {@code bench.scenarios} that implements this is found by scripts/bench. */
public interface Scenario {
  /** Measures and prints. Throws when the results are wrong; a missed {@link Target} is only reported. */
  void run() throws Exception;
}
