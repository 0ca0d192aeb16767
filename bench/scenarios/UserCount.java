package bench.scenarios;

import static bench.Company.OU;
import static bench.Company.USERS;
import static bench.Company.USER_FILTER;

import bench.Clients;
import bench.Comparison;
import bench.Comparison.Result;
import bench.Scenario;
import bench.Target;
import com.brimstaff.kol.vekt.common.server.ADHandler;
import com.brimstaff.kol.vekt.common.server.NativeError;
import java.util.List;
import support.ConnectionSettings;
import support.Controller;

/** A count should cost no more than the cheapest search that finds the same objects. */
public final class UserCount implements Scenario {
  @Override
  public void run() throws Exception {
    ConnectionSettings connection = Controller.DC1.connection().ssl();
    Comparison comparison = new Comparison("GetCount of the users");
    Result library = comparison.add("library", USERS,
        host -> new ADHandler().GetCount(connection.controllers(host), OU, USER_FILTER, new NativeError()));
    Result ldapsearch = comparison.add("ldapsearch", USERS, Clients.ldapsearch(OU, USER_FILTER, List.of("objectGUID")));
    comparison.run();
    Target.atMost("wall time over that of ldapsearch", library.wallMillis() / ldapsearch.wallMillis(), 1.15);
  }
}
