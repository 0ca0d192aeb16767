import com.brimstaff.kol.vekt.common.server.ADHandler;
import com.brimstaff.kol.vekt.common.server.NativeError;
import com.brimstaff.kol.vekt.common.server.model.NativeListener;
import java.util.ArrayList;
import java.util.List;
import java.util.Properties;
import java.util.stream.Collectors;

/** Prints the users of a domain as a table, each row as soon as the library delivers it. */
public class UserReport extends NativeListener {
  private static final List<String> ATTRIBUTES = List.of("cn", "sAMAccountName", "title", "manager", "memberOf");
  private static final String LINE = "%-18s  %-14s  %-20s  %-16s  %s%n";

  private int users;

  public static void main(String[] arguments) {
    if (arguments.length < 3) {
      System.err.println("usage: UserReport HOST DOMAIN ACCOUNT [CONTAINER]");
      System.exit(2);
    }
    Properties connection = connection(arguments[0], arguments[1], arguments[2]);
    String container = arguments.length > 3 ? arguments[3] : connection.getProperty("DEFAULT_NAMING_CONTEXT");

    ADHandler handler = new ADHandler();
    handler.InitializeClassIDs();

    UserReport report = new UserReport();
    NativeError errors = new NativeError();
    System.out.printf(LINE, "NAME", "ACCOUNT", "TITLE", "MANAGER", "GROUPS");
    handler.GetUsers(connection, container, new ArrayList<>(ATTRIBUTES), report, errors);
    System.out.printf("%n%d users in %s%n", report.users, container);

    errors.getEntries().forEach(System.err::println);
    System.exit(errors.getEntries().isEmpty() ? 0 : 1);
  }

  /** A row holds a list of values under each attribute's name. */
  @Override
  public void addRow(Properties row) {
    System.out.printf(LINE, ATTRIBUTES.stream().map(attribute -> cell((List<?>) row.get(attribute))).toArray());
    users++;
  }

  private static String cell(List<?> values) {
    return values == null ? "" : values.stream().map(UserReport::text).collect(Collectors.joining(", "));
  }

  /** A value that refers to another object, such as a manager or a group, comes with that object's names. */
  private static String text(Object value) {
    return String.valueOf(value instanceof Properties ? ((Properties) value).get("cn") : value);
  }

  /** The account may be a plain name, DOMAIN\name or name@domain. */
  static Properties connection(String host, String domain, String account) {
    Properties connection = new Properties();
    connection.put("DOMAIN_NAME", domain);
    connection.put("DOMAIN_DNS_NAME", domain);
    connection.put("DOMAIN_CONTROLLER_LIST", new ArrayList<>(List.of(host)));
    connection.put("DEFAULT_NAMING_CONTEXT", "DC=" + domain.replace(".", ",DC="));
    connection.put("IS_AUTHENTICATION_REQUIRED", "true");
    connection.put("USER_DISTINGUISHED_NAME", account.matches(".*[\\\\@].*") ? account : account + "@" + domain);
    connection.put("PASSWORD", password(account));
    return connection;
  }

  private static String password(String account) {
    String password = System.getenv("DEMO_PASSWORD");
    if (password == null && System.console() == null) {
      throw new IllegalStateException("There is no terminal to ask for the password: set DEMO_PASSWORD.");
    }
    return password != null ? password : new String(System.console().readPassword("Password of %s: ", account));
  }
}
