package natives.library;

import static java.util.stream.Collectors.joining;
import static org.junit.jupiter.api.Assertions.assertEquals;

import com.brimstaff.kol.vekt.common.server.NativeError.Entry;
import java.lang.reflect.Method;
import java.util.List;
import java.util.Map;
import java.util.Objects;
import java.util.Set;
import java.util.TreeSet;
import java.util.function.Consumer;
import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.Test;
import support.AdObject;
import support.ConnectionSettings;
import support.Hosts;
import support.RecordingListener;

/** Every native with plausible arguments, on a connection that works and on those that do not. */
@Tag("slow")
@Tag("windows")
class ConnectionSweepTest extends Sweep {
  /** Samba does not know the operation. */
  private static final String CANNOT_SUCCEED = "DeleteLingeringObject";

  private static final Set<String> KEYS_TO_BIND = Set.of("DOMAIN_CONTROLLER_LIST", "DEFAULT_NAMING_CONTEXT",
      "IS_AUTHENTICATION_REQUIRED", "USER_DOMAIN_NAME", "USER_NAME", "PASSWORD");

  private static final String CONFIGURATION = "CONFIGURATION_NAMING_CONTEXT";
  private static final String SCHEMA = "SCHEMA_NAMING_CONTEXT";
  private static final String DNS_NAME = "DOMAIN_DNS_NAME";
  private static final String SID = "DOMAIN_SID";

  /** What each native needs beyond the README's keys, with its plausible arguments. docs/connection.md lists them. */
  private static final Map<String, List<String>> FURTHER_KEYS = Map.ofEntries(needs("DeleteGPO", CONFIGURATION),
      needs("GetACLs", CONFIGURATION, SCHEMA), needs("GetACLsFromDN", CONFIGURATION, SCHEMA),
      needs("GetAllGPOEnabledObjects", CONFIGURATION), needs("GetAllGPOLinks", SCHEMA, CONFIGURATION, DNS_NAME),
      needs("GetAllShares", SID), needs("GetAllSubnets", CONFIGURATION), needs("GetDisplaySpecifiers", CONFIGURATION),
      needs("GetEmptyOUsWithGPOS", DNS_NAME), needs("GetExtendedRights", SCHEMA, CONFIGURATION),
      needs("GetFilesAndFolderPermissions", SID), needs("GetGPODetails", CONFIGURATION),
      needs("GetGPOVersionComp", CONFIGURATION), needs("GetGPOsWithListener", CONFIGURATION),
      needs("GetGPOsWithScript", CONFIGURATION), needs("GetGPOsWithoutListener", CONFIGURATION),
      needs("GetPermissions", CONFIGURATION, SCHEMA), needs("GetPermissionsDetails", SID),
      needs("GetReplicationStatus", CONFIGURATION), needs("GetSchemaObjects", SCHEMA),
      needs("GetSecurityPrincipals", CONFIGURATION), needs("GetSharePermissionsForFolders", SID),
      needs("GetSiteLinkedGPOs", CONFIGURATION), needs("GetTrusteesForObjects", CONFIGURATION, SCHEMA),
      needs("GetUnusedGPOs", CONFIGURATION), needs("GetUpnSuffixes", CONFIGURATION),
      needs("GetUsersWithPermission", CONFIGURATION), needs("MigrateSIDHistory", DNS_NAME),
      needs("RestoreDefaultSecurityDescriptor", SCHEMA));

  /** Keeps the other sweeps honest: a native that refuses its plausible arguments is not swept at all. */
  @Test
  void plausibleArgumentsGetToTheWork() {
    Set<String> called = new TreeSet<>();
    for (Method method : NATIVES) {
      String name = method.getName();
      Call call = plausible(method);
      make(call, "plausible arguments");
      called.add(name);
      String refusal = ON_WINDOWS ? DirectoryNatives.REFUSED_UNDER_WINE.get(name) : null;
      if (refusal != null) {
        expect(entries(call).equals(refusal), name, "gave " + entries(call) + " for " + refusal + " under Wine");
        continue;
      }
      boolean failed = call.errors().severities().contains("SEVERE") && !CANNOT_SUCCEED.equals(name);
      expect(!failed && log.containing(REFUSED).isEmpty(), name, "failed with " + call.errors());
    }
    if (ON_WINDOWS) {
      Set<String> listed = new TreeSet<>(DirectoryNatives.UNDER_WINE);
      listed.removeIf(name -> !name.matches(Objects.requireNonNullElse(System.getenv("VEKT_NATIVES"), ".*")));
      assertEquals(listed, called, "the natives swept under Wine");
    }
  }

  @Test
  void noControllerAnswers() {
    connectEach("no controller", settings -> settings.controllers(Hosts.REFUSING, Hosts.UNKNOWN));
  }

  @Test
  void thePasswordIsWrong() {
    AdObject user = sharedOu.user("Mallory");
    connectEach("a wrong password", settings -> settings.as(user));
  }

  @Test
  void onlyTheKeysToBindAreThere() {
    connectEach("few keys", settings -> settings.keySet().retainAll(KEYS_TO_BIND));
  }

  @Test
  void whatNeedsMoreThanTheReadmeKeysNamesAKeyAndDoesNothing() {
    for (Method method : NATIVES) {
      Call call = plausible(method);
      call.argumentsOf(ConnectionSettings.class).forEach(ConnectionSettings::onlyTheReadmeKeys);
      make(call, "the README's keys");
      List<String> keys = FURTHER_KEYS.get(method.getName());
      if (keys == null) {
        List<String> stops = log.containing(REFUSAL);
        expect(stops.isEmpty(), method.getName(), "needs more than the README's keys: " + stops);
      } else {
        expectStopForLack(call, keys);
      }
    }
  }

  @Test
  void eachFurtherKeyIsNeeded() {
    for (Method method : NATIVES) {
      for (String key : FURTHER_KEYS.getOrDefault(method.getName(), List.of())) {
        Call call = plausible(method);
        call.argumentsOf(ConnectionSettings.class).forEach(settings -> settings.without(key));
        make(call, "without " + key);
        expectStopForLack(call, List.of(key));
      }
    }
  }

  /** One entry that names a missing key, and no result. */
  private void expectStopForLack(Call call, List<String> keys) {
    String name = call.method.getName();
    List<Entry> entries = call.errors().getEntries();
    boolean reported = entries.size() == 1 && keys.contains(entries.get(0).name)
        && List.of("SEVERE", "80070057").equals(List.of(entries.get(0).severity, entries.get(0).code));
    expect(reported, name, "lacks one of " + keys + ", but reported " + call.errors());
    boolean sentRows = call.argumentsOf(RecordingListener.class).stream().anyMatch(rows -> !rows.rows().isEmpty());
    expect(!sentRows && call.returnedNothing(), name, "lacks one of " + keys + ", but gave a result");
  }

  private static Map.Entry<String, List<String>> needs(String nativeName, String... keys) {
    return Map.entry(nativeName, List.of(keys));
  }

  /** The severity, code and key of each entry, as the list of refusals under Wine gives them. */
  private static String entries(Call call) {
    return call.errors()
        .getEntries()
        .stream()
        .map(entry -> entry.severity + " " + entry.code + " " + entry.key)
        .collect(joining("; "));
  }

  private void connectEach(String circumstances, Consumer<ConnectionSettings> change) {
    for (Method method : NATIVES) {
      Call call = plausible(method);
      call.argumentsOf(ConnectionSettings.class).forEach(change);
      make(call, circumstances);
    }
  }
}
