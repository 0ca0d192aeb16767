package bench.scenarios;

import static bench.Company.OU;
import static bench.Company.PLAIN_ATTRIBUTES;
import static bench.Company.USERS;
import static bench.Company.USER_FILTER;

import bench.Clients;
import bench.Comparison;
import bench.Comparison.Result;
import bench.Scenario;
import bench.Target;
import java.util.Properties;

/** While the listener works on one page, the server should already be making the next. */
public final class UsersSlowListener implements Scenario {
  private static final long NANOS_PER_ROW = 200_000;

  @Override
  public void run() throws Exception {
    Comparison comparison = new Comparison("GetUsers, with a listener that spends 0.2 ms on a row");
    Result library = comparison.add("library", USERS, Clients.getUsers(OU, PLAIN_ATTRIBUTES, this::work));
    Result jndi = comparison.add("JNDI", USERS, Clients.jndi(OU, USER_FILTER, PLAIN_ATTRIBUTES, this::work));
    comparison.run();
    Target.below("wall time over that of JNDI", library.wallMillis() / jndi.wallMillis(), 1);
  }

  private void work(Properties row) {
    for (long start = System.nanoTime(); System.nanoTime() - start < NANOS_PER_ROW;) {
      Thread.onSpinWait();
    }
  }
}
