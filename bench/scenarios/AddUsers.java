package bench.scenarios;

import static java.nio.charset.StandardCharsets.UTF_16LE;
import static support.AdObject.USER_PASSWORD;
import static support.Controller.DC1;
import static support.TestDomain.unique;
import static support.Values.list;

import bench.Comparison;
import bench.Comparison.Result;
import bench.Scenario;
import bench.Target;
import com.brimstaff.kol.vekt.common.server.ADHandler;
import com.brimstaff.kol.vekt.common.server.NativeError;
import java.util.ArrayList;
import java.util.Properties;
import javax.naming.NamingException;
import javax.naming.directory.Attributes;
import javax.naming.directory.BasicAttributes;
import javax.naming.directory.DirContext;
import support.AdObject;

/** Each call connects anew, as each of a bulk import does. */
public final class AddUsers implements Scenario {
  private static final int USERS = 200;
  private static final String[] CLASS_ONLY = {"objectClass"};

  /** Makes one user below the unit, in these groups. */
  private interface Creator {
    void create(String host, String unit, String name, ArrayList<String> groups) throws NamingException;
  }

  private final Properties connection = DC1.connection().ssl();

  @Override
  public void run() throws Exception {
    Comparison comparison = new Comparison("AddUser with a password and two groups, 200 calls");
    Result library = comparison.add("library", USERS, host -> createAll(host, this::withLibrary));
    Result jndi = comparison.add("JNDI", USERS, host -> createAll(host, AddUsers::withJndi));
    comparison.run();
    Target.atMost("time against JNDI", library.wallMillis() / jndi.wallMillis(), 1.5);
    Target.atMost("connections a call", (double) library.connections() / USERS, 2);
  }

  /** Every run has groups of its own, because a group takes longer to write the larger it is. */
  private static int createAll(String host, Creator creator) throws NamingException {
    AdObject unit = DC1.root().ou(unique("Import"));
    AdObject last = unit.group("Second");
    ArrayList<String> groups = list(unit.group("First").dn(), last.dn());
    for (int count = 0; count < USERS; count++) {
      creator.create(host, unit.dn(), unique("new"), groups);
    }
    return last.getAll("member").size();
  }

  private void withLibrary(String host, String unit, String name, ArrayList<String> groups) {
    NativeError errors = new NativeError();
    connection.put("DOMAIN_CONTROLLER_LIST", list(host));
    new ADHandler().AddUser(connection, unit, name, name, USER_PASSWORD, null, null, null, null, groups, null, null,
        null, name + "@" + DC1.dnsName, errors);
    if (!errors.getEntries().isEmpty()) {
      throw new IllegalStateException(errors.toString());
    }
  }

  /** The library's requests, with the reads by which it opens each object. */
  private static void withJndi(String host, String unit, String name, ArrayList<String> groups) throws NamingException {
    String dn = "CN=" + name + "," + unit;
    Attributes naming = new BasicAttributes("objectClass", "User");
    naming.put("sAMAccountName", name);
    naming.put("userPrincipalName", name + "@" + DC1.dnsName);
    byte[] password = ('"' + USER_PASSWORD + '"').getBytes(UTF_16LE);

    DirContext context = DC1.jndiThrough(host);
    try {
      context.getAttributes(DC1.baseDn, CLASS_ONLY);
      context.getAttributes(unit, CLASS_ONLY);
      context.createSubcontext(dn, naming).close();
      context.modifyAttributes(dn, DirContext.REPLACE_ATTRIBUTE, new BasicAttributes("unicodePwd", password));
      context.getAttributes(dn, new String[0]);
      for (String group : groups) {
        context.getAttributes(group, CLASS_ONLY);
        context.modifyAttributes(group, DirContext.ADD_ATTRIBUTE, new BasicAttributes("member", dn));
      }
    } finally {
      context.close();
    }
  }
}
