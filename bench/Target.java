package bench;

/** Prints a figure beside what it should be. Timings depend on the machine, so a miss does not fail the run. */
public final class Target {
  private Target() {}

  public static void atMost(String what, double measured, double limit) {
    print(what, measured, "at most", limit, measured <= limit);
  }

  public static void below(String what, double measured, double limit) {
    print(what, measured, "below", limit, measured < limit);
  }

  private static void print(String what, double measured, String relation, double limit, boolean met) {
    System.out.printf(
        "  %-7s %s: %s (%s %s)%n", met ? "met" : "MISSED", what, number(measured), relation, number(limit));
  }

  private static String number(double value) {
    return String.format(value == Math.rint(value) ? "%.0f" : "%.2f", value);
  }
}
