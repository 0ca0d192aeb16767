package bench.scenarios;

import static bench.Company.BRANCH_OU;
import static bench.Company.BRANCH_USERS;
import static bench.Company.OU;
import static support.Controller.DC1;

import bench.Client;
import bench.Clients;
import bench.Comparison;
import bench.Comparison.Result;
import bench.Scenario;
import bench.Target;
import com.brimstaff.kol.vekt.common.server.ADHandler;
import java.util.List;
import support.Values;

/** The search through every object's DACL should take time in proportion to the objects, and no request for each. */
public final class ObjectsWithPermission implements Scenario {
  @Override
  public void run() throws Exception {
    int companyObjects = DC1.object(OU).find("(objectClass=*)").size() - 1;

    Comparison comparison = new Comparison("GetObjectsWithPermission for a trustee with rights on every object");
    Result branch = comparison.add("branch", BRANCH_USERS, search(BRANCH_OU));
    Result company = comparison.add("company", companyObjects, search(OU));
    comparison.add("ldapsearch", BRANCH_USERS,
        Clients.ldapsearch(BRANCH_OU, "(objectClass=user)", List.of("name", "nTSecurityDescriptor")));
    comparison.run();

    Target.atMost("time for an object of the company / of the branch",
        company.wallMillis() / companyObjects / (branch.wallMillis() / BRANCH_USERS), 1.5);
    Target.below("requests for the branch", branch.requests(), 100);
    Target.atMost("connections", company.connections(), 4);
  }

  private static Client search(String container) {
    String trustee = DC1.wellKnown("Administrator").sid();
    return Clients.library((connection, listener, errors)
                               -> new ADHandler().GetObjectsWithPermission(connection, container, Values.list("name"),
                                   "any", "false", null, null, listener, trustee, errors),
        Clients.DISCARD);
  }
}
