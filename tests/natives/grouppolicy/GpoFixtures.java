package natives.grouppolicy;

import java.nio.file.Path;
import java.util.Locale;
import java.util.Properties;
import java.util.UUID;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeAll;
import support.AdObject;
import support.Controller;
import support.Machine;
import support.NativeTest;
import support.TestDomain;

/** Makes GPOs and links. After each test the domain and its site have the links that they started with. */
abstract class GpoFixtures extends NativeTest {
  static final String UNKNOWN_GUID = "{00000000-1111-2222-3333-444444444444}";
  static final String DELETED_GPO = "CN=" + UNKNOWN_GUID + "," + policies(DC1);
  static final int BUSY = 51;

  final AdObject domain = DC1.root();
  final AdObject site = DC1.object("CN=Default-First-Site-Name,CN=Sites," + DC1.configurationDn);
  private String domainLinks;

  @BeforeAll
  final void rememberLinks() {
    domainLinks = domain.get("gPLink");
  }

  @AfterEach
  final void restoreLinks() {
    domain.set("gPLink", domainLinks);
    site.set("gPLink", " ");
  }

  static String policies(Controller controller) {
    return "CN=Policies,CN=System," + controller.baseDn;
  }

  /** A GPO without files. Takes attribute names and values in turn. */
  static AdObject gpo(String displayName, Object... pairs) {
    return gpoNamed(DC1, "{" + UUID.randomUUID().toString().toUpperCase(Locale.ROOT) + "}", displayName, pairs);
  }

  static AdObject gpoNamed(Controller controller, String name, String displayName, Object... pairs) {
    return controller.object(policies(controller))
        .create("groupPolicyContainer", name, pairs)
        .set("displayName", displayName);
  }

  /** A GPO whose name breaks any filter that does not escape it. */
  static AdObject awkwardGpo(String displayName, Object... pairs) {
    return gpoNamed(DC1, unique("a)(b*"), displayName, pairs);
  }

  /** A whole GPO, made by Samba. */
  static AdObject sambaGpo(String name) {
    Matcher guid = Pattern.compile("\\{[-0-9A-F]{36}}").matcher(gpoTool("create", unique(name)));
    guid.find();
    return DC1.object(policies(DC1)).child(guid.group());
  }

  /** A file or folder in the GPO's half of SYSVOL. */
  static Path fileOf(AdObject gpo, String name) {
    return DC1.sysvol().resolve(Path.of(DC1.dnsName, "Policies", gpo.name(), name));
  }

  /** A whole GPO, made by the library. */
  AdObject engineGpo(String displayName) {
    Machine.of(DC1);
    Properties result = new Properties();
    groupPolicy.CreateGPO(connection(), displayName, displayName, result, errors);
    errors.assertNone();
    return DC1.object(result.getProperty("ldapGpoDn").replace("LDAP://" + DC1.host + "/", ""));
  }

  static String gpoTool(String command, String argument) {
    return TestDomain.sambaTool("gpo", command, argument, "-H", "ldap://" + DC1.host, TestDomain.credentials());
  }

  static String path(Object gpo) {
    return "LDAP://" + gpo;
  }

  static String link(Object gpo, int option) {
    return "[" + path(gpo) + ";" + option + "]";
  }

  static String canonicalName(AdObject object) {
    return object.get("canonicalName");
  }
}
