package natives.domains;

import static java.util.Map.entry;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static support.Controller.DC1;
import static support.Values.list;
import static support.Values.properties;
import static support.Values.value;

import java.time.Instant;
import java.util.List;
import java.util.Map;
import java.util.Properties;
import java.util.stream.Collectors;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import support.AdObject;
import support.Hosts;
import support.Machine;
import support.NativeTest;
import support.ProcessTicket;

/** Replication and clocks of simulated controllers; the tombstone lifetime is the real directory's. */
class ReplicationTest extends NativeTest {
  private static final String BIND_KEY = "tirn.reports.replication.dc_repl.native.bind_error";
  private static final String AUTHENTICATION_KEY =
      "tirn.common_authentication.native.failure.some_authentication_problem";
  private static final String CONTEXT = "DC=example,DC=test";
  private static final String SERVER = "CN=DC9,CN=Servers,CN=Site";
  private static final String CONTEXT_GUID = "0a0a0a0a-1111-2222-3333-444444444444";
  private static final String SOURCE_GUID = "0b0b0b0b-1111-2222-3333-444444444444";
  private static final String INVOCATION_GUID = "0c0c0c0c-1111-2222-3333-444444444444";
  private static final long NOW = 126_444_736_000_000_000L;
  private static final long DAY = 864_000_000_000L;

  private Machine chosen;
  private Machine branch;

  @BeforeEach
  void makeControllers() {
    chosen = Machine.create(DC1.host).clock(Instant.ofEpochSecond(1_000_000_000));
    branch = Machine.create("branch");
    branch.set("neighbors/1", "namingContext", CONTEXT, "sourceDsaDn", "CN=NTDS Settings," + SERVER, "sourceDsaAddress",
        "dc9._msdcs", "namingContextGuid", CONTEXT_GUID, "sourceDsaGuid", SOURCE_GUID, "sourceInvocationId",
        INVOCATION_GUID, "lastSyncedUsn", 5_000_000_000L, "lastAttempt", NOW, "lastSuccess", NOW - 50 * DAY,
        "lastResult", 1722, "reserved", 7, "flags", 0x80000010L, "consecutiveFailures", 12);
    branch.set("neighbors/2", "namingContext", "CN=Healthy");
    branch.set("neighbors/3", "namingContext", "CN=Never", "consecutiveFailures", 1);
  }

  private static Map<Object, String> flat(Properties row) {
    return row.keySet().stream().collect(Collectors.toMap(key -> key, key -> value(row, (String) key)));
  }

  private List<String> reportedNames() {
    return errors.getEntries().stream().map(entry -> entry.name).collect(Collectors.toList());
  }

  private void status(Properties dnsNames, String... controllers) {
    handler.GetReplicationStatus(connection(), list(controllers), dnsNames, null, listener, errors);
  }

  @Test
  void describesEachPartnerAgainstTheTombstoneLifetime() {
    AdObject service = DC1.object("CN=Directory Service,CN=Windows NT,CN=Services," + DC1.configurationDn);
    service.set("tombstoneLifetime", 180);
    status(properties(), "branch");

    errors.assertNone();
    assertEquals(
        Map.ofEntries(entry("DOMAIN_NAME", "example.test"), entry("NAMING_CONTEXT", CONTEXT),
            entry("DEST_DC_DN", "branch"), entry("SOURCE_DC_DN", SERVER),
            entry("SOURCE_DSA_DN", "CN=NTDS Settings," + SERVER), entry("SOURCE_DSA_ADDRESS", "dc9._msdcs"),
            entry("NAMING_CONTEXT_GUID", "{" + CONTEXT_GUID + "}"), entry("SOURCE_DSA_GUID", "{" + SOURCE_GUID + "}"),
            entry("SOURCE_DSA_INVOCATION_GUID", "{" + INVOCATION_GUID + "}"),
            entry("INTERSITE_TRANSPORT_GUID", "{00000000-0000-0000-0000-000000000000}"),
            entry("OBJECT_GUID", CONTEXT_GUID + "_" + SOURCE_GUID + "_branch"),
            entry("LAST_OBJ_SYNCED_USN", "5000000000"), entry("LAST_SYNC_ATTEMPT", "" + NOW),
            entry("LAST_SYNC_SUCCESS", "" + (NOW - 50 * DAY)), entry("LAST_SYNC_RESULT", "1722"),
            entry("DWORD_RESERVED", "7"), entry("REPLICA_FLAGS", "-2147483632"),
            entry("CONSECUTIVE_SYNC_FAILURES", "12"), entry("ERROR_LEGEND", "2")),
        flat(listener.rows().get(0)));
    assertEquals(List.of("example.test\\Administrator"), branch.subjects("replication.bind"));
    assertEquals(List.of("EXAMPLE\\Administrator"), chosen.identities("clock.read"));
    log.assertContains("(MM/DD/YY HH:MM:SS) - 9/9/2001 1:46:40");

    reset();
    service.remove("tombstoneLifetime", 180);
    try {
      status(properties(), "branch");
    } finally {
      service.set("tombstoneLifetime", 180);
    }
    assertEquals(List.of("4", "0", "6"), listener.column("ERROR_LEGEND"));
  }

  @Test
  void fallsBackToTheDnsNameAndGoesOnAfterEachFailure() {
    Machine.create("broken").fail("replication.neighbors", 8453);
    listener.stopAfter(2);

    status(properties("lost", "lost.too", "alias", "branch"), "unmapped", "lost", "broken", "alias");

    assertEquals(List.of("unmapped", "lost.too", "broken"), reportedNames());
    assertEquals(List.of(BIND_KEY, BIND_KEY, "tirn.reports.replication.unable_to_get_repl_info"), errors.keys());
    assertEquals(List.of("6ba", "6ba", "2105"), errors.codes());
    listener.assertColumn("DEST_DC_DN", "alias", "alias");
  }

  @Test
  void withoutTheTimeAControllerIsSkippedSilently() {
    Machine.local().fail("impersonation.logon", 1326);
    status(properties(), "branch");
    assertEquals(List.of(), chosen.subjects("clock.read"));
    Machine.local().heal();
    chosen.fail("clock.read", 5);
    status(properties(), "branch");

    errors.assertNone();
    assertEquals(List.of(), listener.rows());
    log.assertContains("Impersonate failed", "Cannot fetch time from Domain Controller dc1.example.test  Error :: 5");
  }

  @Test
  void describesEachAttributeOfEachObject() {
    String dn = "CN=100%s," + CONTEXT;
    branch.set("metadata/1", "dn", dn, "attribute", "title", "version", 3, "originatingDsaDn", SERVER,
        "originatingInvocationId", INVOCATION_GUID, "originatingTime", NOW, "originatingUsn", 41, "localUsn", 42);

    handler.GetObjectReplicationStatus(
        connection(), list("lost", "branch"), list("CN=Missing", dn), null, listener, errors);

    assertEquals("example.test", errors.assertOnly("SEVERE", "6ba", AUTHENTICATION_KEY).name);
    assertEquals(Map.ofEntries(entry("DOMAIN_NAME", "example.test"), entry("ATTRIBUTE_NAME", "title"),
                     entry("DEST_DC_DN", "branch"), entry("OBJECT_DN", dn), entry("SOURCE_DSA_DN", SERVER),
                     entry("SOURCE_DSA_INVOCATION_GUID", "{" + INVOCATION_GUID + "}"),
                     entry("OBJECT_GUID", "title_" + dn + "_branch"), entry("LAST_OBJ_SYNCED_USN", "42"),
                     entry("LAST_ORIG_TIME", "" + NOW), entry("USN_ORIG_CHANGE", "41"), entry("DW_VERSION", "3")),
        flat(listener.onlyRow()));
    log.assertContains("Failed to fetch Replication information", "title_" + dn);
  }

  @Test
  void triggersEachNamingContextWithEitherFormOfGuid() {
    handler.TriggerReplication(connection(), "alias", "branch", list("CN=Other", CONTEXT), SOURCE_GUID, true, errors);
    assertEquals("CN=Other", errors.assertOnly("SEVERE", "2104", AUTHENTICATION_KEY).name);
    assertEquals("true", branch.get("neighbors/1").get("forced"));

    reset();
    handler.TriggerReplication(connection(), "branch", null, list(CONTEXT), "{" + SOURCE_GUID + "}", false, errors);
    errors.assertNone();
    assertEquals("false", branch.get("neighbors/1").get("forced"));

    handler.TriggerReplication(connection(), "lost", "lost.too", list(CONTEXT), SOURCE_GUID, false, errors);
    handler.TriggerReplication(connection(), "lost", null, list(CONTEXT), SOURCE_GUID, false, errors);
    handler.TriggerReplication(connection(), "branch", null, list(CONTEXT), "no GUID", false, errors);
    assertEquals(List.of("lost.too", "lost", "example.test"), reportedNames());
    assertEquals(List.of("6ba", "6ba", "80070057"), errors.codes());
  }

  @Test
  void onlyThePartnersAreReportedWithoutAUserName() {
    try (ProcessTicket process = new ProcessTicket(ou.userWithPassword("Ann"))) {
      handler.GetReplicationStatus(process.connection(), list("branch"), properties(), null, listener, errors);
      handler.GetObjectReplicationStatus(process.connection(), list("branch"), list(CONTEXT), null, listener, errors);
      handler.TriggerReplication(process.connection(), "branch", null, list(CONTEXT), SOURCE_GUID, false, errors);
    }
    assertEquals(3, listener.rows().size());
    assertEquals(List.of(""), branch.subjects("replication.bind"));
    assertEquals(List.of(AUTHENTICATION_KEY, AUTHENTICATION_KEY), errors.keys());
  }

  @Test
  void readsAClockEvenWhenTheDirectoryIsDown() {
    assertEquals(Map.of(), handler.GetSystemTime(connection(), "lost", errors));
    errors.assertNone();

    assertEquals(Map.of("high", 29_440_209L, "low", 1_157_595_136L),
        handler.GetSystemTime(connection().controllers(Hosts.REFUSING), DC1.host, errors));
    branch.clock(Instant.ofEpochSecond(1_000_000_200));
    assertEquals(3_157_595_136L, handler.GetSystemTime(connection(), "branch", errors).get("low"));
  }

  @Test
  void resynchronisesThroughEitherPipe() {
    handler.SyncDCTime(connection(), "branch", 3, errors);
    assertEquals(Map.of("pipe", "\\PIPE\\W32TIME", "account", "example.test\\Administrator", "flags", "3"),
        branch.get("time-service"));

    branch.fail("timeService.call", "\\PIPE\\W32TIME", 1722);
    handler.SyncDCTime(connection(), "branch", 3, errors);
    assertEquals("\\PIPE\\W32TIME_ALT", branch.get("time-service").get("pipe"));
    log.assertContains("time sync using pipe error: 1722");
    errors.assertNone();

    branch.set("time-service", "result", 2);
    handler.SyncDCTime(connection(), "branch", 3, errors);
    assertEquals("branch", errors.assertOnly("SEVERE", "2", "tirn.reports.replication.native.time_sync_error").name);
    log.assertLacks("alt pipe error");
  }
}
