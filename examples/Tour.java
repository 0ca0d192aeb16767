import com.brimstaff.kol.vekt.common.server.ADHandler;
import com.brimstaff.kol.vekt.common.server.ADHandlerForMgmt;
import com.brimstaff.kol.vekt.common.server.ADHandlerGPO;
import com.brimstaff.kol.vekt.common.server.NativeError;
import com.brimstaff.kol.vekt.common.server.model.NativeListener;
import java.util.ArrayList;
import java.util.List;
import java.util.Properties;
import java.util.UUID;
import java.util.function.Consumer;

/**
 * Calls one native of each area: a report, a group's members, a user that is created with a title and enabled, then
 * changed, moved and deleted, its ACL, the GPOs that apply to a container, a count and a search. It changes the
 * domain, so run it only against a throwaway one, such as that of {@code make demo DEMO_PROGRAM=Tour}.
 */
public class Tour {
  private static final ADHandler handler = new ADHandler();
  private static final ADHandlerForMgmt management = new ADHandlerForMgmt();
  private static final ADHandlerGPO groupPolicy = new ADHandlerGPO();

  private static Properties connection;
  private static int failures;

  public static void main(String[] arguments) {
    if (arguments.length < 4) {
      System.err.println("usage: Tour HOST DOMAIN ACCOUNT CONTAINER");
      System.exit(2);
    }
    connection = UserReport.connection(arguments[0], arguments[1], arguments[2]);
    String domain = connection.getProperty("DEFAULT_NAMING_CONTEXT");
    String company = arguments[3];
    handler.InitializeClassIDs();

    // The natives that read the schema or the configuration need these naming contexts too.
    step("The domain's details", errors -> {
      connection.putAll(handler.GetDomainDetails(connection, errors));
      System.out.printf("  %s, %s%n", connection.get("DOMAIN_FLAT_NAME"), connection.get("DOMAIN_FUNCTIONAL_LEVEL"));
    });

    step("Users", errors -> handler.GetUsers(connection, company, list("cn", "title"), print("cn", "title"), errors));

    step("Members of Management, with the group that holds each", errors -> {
      handler.GetAdvGrpMembers(connection, "CN=Management," + company, list("cn"), list("user", "group"),
          new Properties(), null, false, print("cn", "MEMBER_VIA_GROUP"), errors);
    });

    String account = "tour" + UUID.randomUUID().toString().substring(0, 6);
    String dn = "CN=Noor Haddad," + company;
    step("A new developer, enabled and in Developers", errors -> {
      long result = handler.AddUser(connection, company, "Noor Haddad", account, password(),
          list(text("title", "Developer")), list(enable()), null, null, list("CN=Developers," + company), null, null,
          null, account + "@" + arguments[1], errors);
      System.out.printf("  AddUser: %x%n", (int) result);
      show(dn, errors);
    });

    step("Her title changed", errors -> {
      long result = handler.SearchAndModifyUser(connection, company, "(sAMAccountName=" + account + ")", null,
          list(text("title", "Lead Developer")), null, null, null, null, errors, false, true);
      System.out.printf("  SearchAndModifyUser: %x%n", (int) result);
      show(dn, errors);
    });

    String moved = "CN=Noor Haddad,OU=Engineering," + company;
    step("Moved to Engineering", errors -> {
      long result = management.MoveObject(connection, dn, "OU=Engineering," + company, errors);
      System.out.printf("  MoveObject: %x%n", (int) result);
      show(moved, errors);
    });

    step("Her ACL", errors -> {
      Properties acl = handler.GetACLsFromDN(connection, moved, 0x409, errors);
      List<?> rows = acl == null ? List.of() : (List<?>) acl.get("acls");
      System.out.printf("  %d entries, the first:%n", rows.size());
      rows.stream().limit(3).forEach(row -> System.out.printf("  %s%n", row));
    });

    step("The GPOs that apply to her OU, nearest first", errors -> {
      Properties connections = new Properties();
      connections.put(domain, connection);
      groupPolicy.GetAllGPOLinks(domain, connections, list("displayName"), list("OU=Engineering," + company), true,
          false, true, print("linkPriority", "displayName", "isInherited"), errors);
    });

    step("How many users", errors -> {
      int count = handler.GetCount(connection, company, "(&(objectCategory=person)(objectClass=user))", errors);
      System.out.printf("  %d%n", count);
    });

    step("Who develops", errors -> {
      handler.GetObjects(connection, company, list("cn", "title"), "(title=*Developer*)", print("cn", "title"), errors);
    });

    step("Deleted",
        errors -> { System.out.printf("  DeleteUser: %x%n", (int) management.DeleteUser(connection, moved, errors)); });

    System.exit(failures == 0 ? 0 : 1);
  }

  /** Runs one call, and prints its error entries. */
  private static void step(String title, Consumer<NativeError> call) {
    System.out.printf("%n%s%n", title);
    NativeError errors = new NativeError();
    call.accept(errors);
    errors.getEntries().forEach(entry -> System.out.printf("  error: %s%n", entry));
    failures += errors.getEntries().size();
  }

  /** A listener that prints these keys of each row. Most values come as lists. */
  private static NativeListener print(String... keys) {
    return new NativeListener() {
      @Override
      public void addRow(Properties row) {
        StringBuilder line = new StringBuilder(" ");
        for (String key : keys) {
          Object value = row.get(key);
          line.append(' ').append(
              value instanceof List && ((List<?>) value).size() == 1 ? ((List<?>) value).get(0) : value);
        }
        System.out.println(line);
      }
    };
  }

  private static void show(String dn, NativeError errors) {
    Properties user =
        handler.GetObjectProperties(connection, dn, list("title", "userAccountControl", "memberOf"), errors);
    System.out.printf("  %s: %s%n", dn, user);
  }

  /** An attribute record that replaces the attribute's value by one string. */
  private static Properties text(String attribute, String value) {
    Properties record = new Properties();
    record.put("DATA_HANDLER_TYPE", 3L);
    record.put("ATTRIB_LDAP_NAME", attribute);
    record.put("ATTRIB_VALUE_COUNT", 1L);
    record.put("ATTRIB_VALUE", value);
    return record;
  }

  /** A flag record that clears "disabled" and "no password required" of userAccountControl. */
  private static Properties enable() {
    Properties record = new Properties();
    record.put("ATTRIB_LDAP_NAME", "userAccountControl");
    record.put("ATTRIB_VALUE_COUNT", 1L);
    record.put("ATTRIB_VALUE", "0");
    record.put("ATTRIB_AND_VALUE", String.valueOf(~0x22));
    return record;
  }

  private static String password() {
    return "Tour-" + UUID.randomUUID() + "-9aZ";
  }

  @SafeVarargs
  private static <T> ArrayList<T> list(T... elements) {
    return new ArrayList<>(List.of(elements));
  }
}
