package natives.grouppolicy;

import static java.util.stream.Collectors.toList;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Comparator;
import java.util.List;
import java.util.Locale;
import java.util.Properties;
import java.util.UUID;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import java.util.stream.Stream;
import org.junit.jupiter.api.AfterAll;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeAll;
import support.AdObject;
import support.Controller;
import support.Machine;
import support.NativeTest;
import support.TestDomain;

/**
 * Makes GPOs and links. After each test the domain and its site have the links that they started with, and after the
 * class the domain has the GPOs that it started with.
 */
abstract class GpoFixtures extends NativeTest {
  static final String UNKNOWN_GUID = "{00000000-1111-2222-3333-444444444444}";
  static final String DELETED_GPO = "CN=" + UNKNOWN_GUID + "," + policies(DC1);
  static final int BUSY = 51;
  private static final Pattern GUID = Pattern.compile("(?i)\\{[-0-9A-F]{36}}");
  /** Those made in another domain, which is not looked at unless a test needs it. */
  private static final List<AdObject> FOREIGN_GPOS = new ArrayList<>();

  final AdObject domain = DC1.root();
  final AdObject site = DC1.object("CN=Default-First-Site-Name,CN=Sites," + DC1.configurationDn);
  private String domainLinks;
  private List<AdObject> gpos;

  @BeforeAll
  final void rememberLinks() {
    domainLinks = domain.get("gPLink");
    gpos = DC1.object(policies(DC1)).children();
  }

  /** Also those that the library or Samba made, with their files: some tools refuse to list a GPO without them. */
  @AfterAll
  final void removeNewGpos() throws IOException {
    for (AdObject gpo : DC1.object(policies(DC1)).children()) {
      if (!gpos.contains(gpo)) {
        // Only a GPO named by its GUID has files, and other names need not make a path on Windows.
        Path files = GUID.matcher(gpo.name()).matches() ? fileOf(gpo, "") : null;
        gpo.delete();
        removeTree(files);
      }
    }
    FOREIGN_GPOS.forEach(AdObject::delete);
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
    AdObject gpo = controller.object(policies(controller))
                       .create("groupPolicyContainer", name, pairs)
                       .set("displayName", displayName);
    if (controller != DC1) {
      FOREIGN_GPOS.add(gpo);
    }
    return gpo;
  }

  /** A GPO whose name breaks any filter that does not escape it. */
  static AdObject awkwardGpo(String displayName, Object... pairs) {
    return gpoNamed(DC1, unique("a)(b*"), displayName, pairs);
  }

  /** A whole GPO, made by Samba. */
  static AdObject sambaGpo(String name) {
    Matcher guid = GUID.matcher(gpoTool("create", unique(name)));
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

  private static void removeTree(Path top) throws IOException {
    if (top != null && Files.exists(top)) {
      try (Stream<Path> paths = Files.walk(top)) {
        for (Path path : paths.sorted(Comparator.reverseOrder()).collect(toList())) {
          Files.delete(path);
        }
      }
    }
  }
}
