package bench.scenarios;

import static bench.Company.PLAIN_ATTRIBUTES;
import static support.Values.list;

import bench.Client;
import bench.Clients;
import bench.Company;
import bench.Comparison;
import bench.Comparison.Result;
import bench.Scenario;
import bench.Target;
import com.brimstaff.kol.vekt.common.server.ADHandler;
import java.util.ArrayList;
import java.util.List;
import java.util.Properties;
import javax.naming.directory.Attribute;
import javax.naming.ldap.LdapContext;
import support.AdObject;
import support.Controller;

/** The detailed member report opens every member, which should cost one request each and no more as groups grow. */
public final class GroupMembers implements Scenario {
  private static final int MEMBERS = 3000;
  private static final int FEWER_MEMBERS = 750;
  private static final int RANGE = 1000;

  @Override
  public void run() throws Exception {
    AdObject large = group("Large", MEMBERS);
    Comparison comparison = new Comparison("GetAdvGrpMembers, a group of 3,000 and one of 750");
    Result library = comparison.add("library", MEMBERS, library(large));
    Result jndi = comparison.add("JNDI", MEMBERS, jndi(large));
    Result fewer = comparison.add("library, 750", FEWER_MEMBERS, library(group("Smaller", FEWER_MEMBERS)));
    comparison.run();

    Target.atMost("time against JNDI", library.wallMillis() / jndi.wallMillis(), 1.25);
    Target.atMost("connections", library.connections(), 4);
    Target.atMost("requests for each member", (double) library.requests() / MEMBERS, 1.01);
    Target.atMost("time for each member against the smaller group",
        (library.wallMillis() / MEMBERS) / (fewer.wallMillis() / FEWER_MEMBERS), 1.25);
  }

  private static AdObject group(String name, int size) {
    List<String> members = new ArrayList<>();
    for (int n = Company.BRANCH_USERS; members.size() < size; n++) {
      members.add(String.format("CN=User %05d,%s", n, Company.OU));
    }
    return Controller.DC1.object(Company.OU).group(name, "member", members);
  }

  private static Client library(AdObject group) {
    return Clients.library(
        (connection, listener, errors)
            -> new ADHandler().GetAdvGrpMembers(connection, group.dn(), new ArrayList<>(PLAIN_ATTRIBUTES), list("user"),
                new Properties(), null, false, listener, errors),
        Clients.DISCARD);
  }

  private static Client jndi(AdObject group) {
    String[] attributes = PLAIN_ATTRIBUTES.toArray(new String[0]);
    return host -> {
      LdapContext context = Controller.DC1.jndiThrough(host);
      try {
        int rows = 0;
        Attribute range;
        do {
          String[] name = {"member;range=" + rows + "-" + (rows + RANGE - 1)};
          range = context.getAttributes(group.dn(), name).getAll().next();
          for (int i = 0; i < range.size(); i++, rows++) {
            Clients.toRow(context.getAttributes((String) range.get(i), attributes));
          }
        } while (!range.getID().endsWith("*"));
        return rows;
      } finally {
        context.close();
      }
    };
  }
}
