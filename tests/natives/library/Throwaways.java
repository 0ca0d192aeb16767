package natives.library;

import static support.Controller.DC1;
import static support.TestDomain.unique;
import static support.Values.list;

import com.brimstaff.kol.vekt.common.server.ADHandlerGPO;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.Locale;
import java.util.Map;
import java.util.Properties;
import java.util.UUID;
import java.util.function.Function;
import support.AdObject;
import support.ConnectionSettings;
import support.Machine;
import support.RecordedErrors;

/** The objects and machines that the sweep's arguments name. Natives may do to them what they like. */
final class Throwaways {
  static final String SERVER = "fs1.example.test";
  static final String SERVICE = "Spooler";
  static final String REGISTRY_KEY = "SOFTWARE";
  static final String LOCAL_FOLDER = "C:\\Agent", LOCAL_FILE = LOCAL_FOLDER + "\\remotedesktop.exe";
  static final String EVENT_CHANNEL = "Directory Service";
  static final String PARTNER_GUID = "{0b0b0b0b-1111-2222-3333-444444444444}";
  static final String SYSTEM = "Windows 11";

  /** What reports read, and changes work on. */
  final AdObject office, user, contact, computer, team, department, queryList, gpo;

  /** Takes what natives create and move, so that the reports do not grow. */
  final AdObject annex;

  private final AdObject root;
  private final ADHandlerGPO groupPolicy;
  private final ConnectionSettings connection = DC1.connection();
  private final Map<String, AdObject> byClass;
  private final Map<String, String> known = new HashMap<>();
  private boolean linked;
  private boolean machinesWhole;

  Throwaways(AdObject root, ADHandlerGPO groupPolicy) {
    this.root = root;
    this.groupPolicy = groupPolicy;
    annex = root.ou("Annex");
    office = root.ou("Office", "gPOptions", 1);
    AdObject boss = office.user("Boss");
    user = office.user("Ann", "manager", boss, "mail", "ann@example.test", "proxyAddresses", "SMTP:ann@example.test",
        "mailNickname", "ann", "thumbnailPhoto", new byte[] {1, 2, 3}, "userAccountControl", 0x10222);
    contact = office.contact("Carl", "mail", "carl@example.test");
    computer = office.computer("PC", "operatingSystem", SYSTEM, "managedBy", boss);
    team = office.group("Team", "managedBy", boss).addMembers(user, contact, computer);
    department = office.group("Department").addMembers(team, boss);
    queryList = office.create("msExchDynamicDistributionList", "Everybody", "msExchDynamicDLBaseDN", office,
        "msExchDynamicDLFilter", "(mail=*)");
    if (!Sweep.ON_WINDOWS) {
      Machine.of(DC1)
          .set("channels/" + EVENT_CHANNEL, "*", "found")
          .set("events/found", "name", "string:text")
          .set("neighbors/1", "namingContext", DC1.baseDn, "sourceDsaGuid", PARTNER_GUID)
          .set("metadata/1", "dn", user, "attribute", "mail");
    }
    restoreMachines();
    gpo = newGpo();
    RecordedErrors settings = new RecordedErrors();
    groupPolicy.UpdateGpoRegSetting(
        connection, gpo.dn(), list(Arguments.component()), list(Arguments.valueList()), 1, true, settings);
    // Under Wine the impersonation that the write needs cannot be had, so there the GPO stays without settings.
    if (Sweep.ON_WINDOWS) {
      settings.assertOnly("SEVERE", "6", "");
    } else {
      settings.assertNone();
    }
    byClass = Map.of("user", user, "contact", contact, "computer", computer, "group", team, "organizationalUnit",
        office.ou("Desk"), "groupPolicyContainer", gpo);
    linkedOffice();
  }

  static boolean mayChange(String nativeName) {
    return !nativeName.startsWith("Get");
  }

  /** A call may have removed links, files, shares or services, so they are made again before their next use. */
  void distrust() {
    linked = false;
    machinesWhole = false;
  }

  /** Remembers what never changes, such as a SID, as the sweep asks thousands of times. */
  String read(AdObject object, String what, Function<AdObject, String> reader) {
    return known.computeIfAbsent(what + " of " + object, key -> reader.apply(object));
  }

  boolean owns(AdObject object) {
    return object.dn().endsWith(root.dn()) || object.dn().matches(".*CN=\\{(?!31B2F340|6AC1786C).*,CN=Policies,.*");
  }

  /** A copy, to be spoiled. */
  ConnectionSettings connection() {
    ConnectionSettings copy = (ConnectionSettings) connection.clone();
    copy.replaceAll((key, value) -> value instanceof ArrayList ? ((ArrayList<?>) value).clone() : value);
    return copy;
  }

  AdObject lasting(String objectClass) {
    return byClass.get(objectClass);
  }

  /** For one call, which deletes, moves or renames it. */
  AdObject doomed(String objectClass) {
    return objectClass.equals("groupPolicyContainer") ? newGpo() : annex.create(objectClass, unique("Doomed"));
  }

  AdObject deleted(String objectClass) {
    AdObject object = doomed(objectClass).byGuid();
    object.delete();
    return object.current();
  }

  AdObject linkedOffice() {
    if (!linked) {
      office.set("gPLink", "[LDAP://" + gpo + ";0]");
      linked = true;
    }
    return office;
  }

  /** The DLL under Wine reaches only the directory, so it has no simulated machines. */
  void restoreMachines() {
    if (machinesWhole || Sweep.ON_WINDOWS) {
      return;
    }
    machinesWhole = true;
    Machine.create("localhost").file(LOCAL_FILE, "program").service(SERVICE);
    Machine.create(SERVER)
        .share("Data", "C:\\Data")
        .share("Top", "C:\\Data\\Top")
        .security("C:\\Data", "D:P(A;OICI;FA;;;BA)(A;OICI;FA;;;WD)")
        .file("C:\\Data\\Top\\a.txt", "a")
        .file("C:\\Data\\Top\\Sub\\b.txt", "b")
        .folder("C:\\Windows")
        .service(SERVICE)
        .registryValue("HKEY_LOCAL_MACHINE\\" + REGISTRY_KEY, "Name", "text")
        .set("dfs/Data", "servers", SERVER);
  }

  /** Under Wine, where the library cannot make the files of a GPO, only its container. */
  private AdObject newGpo() {
    String name = unique("Sweep");
    if (Sweep.ON_WINDOWS) {
      String guid = "{" + UUID.randomUUID().toString().toUpperCase(Locale.ROOT) + "}";
      return DC1.object("CN=Policies,CN=System," + DC1.baseDn)
          .create("groupPolicyContainer", guid, "displayName", name, "gPCFileSysPath",
              "\\\\" + DC1.dnsName + "\\SysVol\\" + DC1.dnsName + "\\Policies\\" + guid, "versionNumber", 0, "flags",
              0);
    }
    Properties result = new Properties();
    RecordedErrors errors = new RecordedErrors();
    groupPolicy.CreateGPO(connection, name, name, result, errors);
    errors.assertNone();
    return DC1.object(result.getProperty("ldapGpoDn").replace("LDAP://" + DC1.host + "/", ""));
  }
}
