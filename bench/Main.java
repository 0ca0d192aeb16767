package bench;

import com.brimstaff.kol.vekt.common.server.ADHandler;

/** Runs the scenario that the argument names. */
public final class Main {
  private Main() {}

  public static void main(String[] arguments) throws Exception {
    new ADHandler().InitializeClassIDs();
    Class.forName("bench.scenarios." + arguments[0]).asSubclass(Scenario.class).getConstructor().newInstance().run();
  }
}
