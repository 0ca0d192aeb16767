package bench.scenarios;

import static bench.Company.GROUPS_PER_USER;
import static bench.Company.OU;
import static bench.Company.USERS;
import static bench.Company.USER_FILTER;

import bench.Clients;
import bench.Comparison;
import bench.Comparison.Result;
import bench.Scenario;
import bench.Target;
import java.util.List;
import java.util.Properties;

/** Each group should be read once for the whole report, not once for each of its members. */
public final class UsersWithGroups implements Scenario {
  private static final List<String> ATTRIBUTES =
      List.of("cn", "memberOf", "primaryGroupID", "objectSID", "objectClass");

  @Override
  public void run() throws Exception {
    Comparison comparison = new Comparison("GetUsers with memberOf, 200 groups (which only the library resolves)");
    Result library = comparison.add("library", USERS, Clients.getUsers(OU, ATTRIBUTES, this::checkGroups));
    comparison.add("ldapsearch", USERS, Clients.ldapsearch(OU, USER_FILTER, ATTRIBUTES));
    comparison.run();
    Target.below("requests", library.requests(), 500);
    Target.atMost("connections", library.connections(), 4);
  }

  private void checkGroups(Properties row) {
    List<?> groups = (List<?>) row.get("memberOf");
    if (groups.size() < GROUPS_PER_USER
        || !groups.stream().allMatch(group -> ((Properties) group).containsKey("objectGUID"))) {
      throw new IllegalStateException("groups are missing or unresolved: " + row);
    }
  }
}
