package bench.scenarios;

import static bench.Clients.DISCARD;
import static bench.Company.OU;
import static bench.Company.PLAIN_ATTRIBUTES;
import static bench.Company.USERS;
import static bench.Company.USER_FILTER;

import bench.Clients;
import bench.Comparison;
import bench.Comparison.Result;
import bench.Scenario;
import bench.Target;

/** The plainest report should cost little more than the server needs to send it. */
public final class Users implements Scenario {
  @Override
  public void run() throws Exception {
    Comparison comparison = new Comparison("GetUsers, 10 plain attributes");
    Result library = comparison.add("library", USERS, Clients.getUsers(OU, PLAIN_ATTRIBUTES, DISCARD));
    Result ldapsearch = comparison.add("ldapsearch", USERS, Clients.ldapsearch(OU, USER_FILTER, PLAIN_ATTRIBUTES));
    comparison.add("JNDI", USERS, Clients.jndi(OU, USER_FILTER, PLAIN_ATTRIBUTES, DISCARD));
    comparison.run();
    Target.atMost("wall time over that of ldapsearch", library.wallMillis() / ldapsearch.wallMillis(), 1.15);
  }
}
