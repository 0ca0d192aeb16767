package bench.scenarios;

import static bench.Clients.DISCARD;
import static bench.Company.BRANCH_OU;
import static bench.Company.BRANCH_USERS;
import static bench.Company.OU;
import static bench.Company.PLAIN_ATTRIBUTES;
import static bench.Company.USERS;

import bench.Client;
import bench.Clients;
import bench.Comparison;
import bench.Comparison.Result;
import bench.Scenario;
import bench.Target;
import bench.Usage;
import support.Controller;

/** Native memory should grow neither with the number of rows nor from call to call. */
public final class UsersMemory implements Scenario {
  private static final int CALLS = 20;

  /** What the JVM's own compiler and collector may move. Keeping 140 bytes of each row would exceed it. */
  private static final double NOISE_MEGABYTES = 1;

  @Override
  public void run() throws Exception {
    Client branch = Clients.getUsers(BRANCH_OU, PLAIN_ATTRIBUTES, DISCARD);
    Comparison comparison = new Comparison("GetUsers, native memory");
    Result few = comparison.add("one branch", BRANCH_USERS, branch);
    Result all = comparison.add("everyone", USERS, Clients.getUsers(OU, PLAIN_ATTRIBUTES, DISCARD));
    comparison.run();
    Target.below("MB more for four times the rows", all.nativeMegabytes() - few.nativeMegabytes(), NOISE_MEGABYTES);

    long before = Usage.settledKilobytes();
    for (int call = 0; call < CALLS; call++) {
      branch.run(Controller.DC1.host);
    }
    Target.below("MB kept after " + CALLS + " calls", (Usage.settledKilobytes() - before) / 1024.0, NOISE_MEGABYTES);
  }
}
