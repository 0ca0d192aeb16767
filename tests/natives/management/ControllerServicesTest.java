package natives.management;

import static natives.management.Specs.hex;
import static natives.management.Specs.terminal;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertTrue;
import static support.AdObject.USER_PASSWORD;
import static support.Controller.DC1;
import static support.TestDomain.unique;
import static support.Values.list;
import static support.Values.properties;

import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.Properties;
import java.util.function.Predicate;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import support.AdObject;
import support.LdapRequest;
import support.Machine;
import support.NativeTest;
import support.StrictFront;

/** What is written through a controller's services, which are simulated: dial-in, terminal services, SID history. */
class ControllerServicesTest extends NativeTest {
  private static final String DIAL_IN = "msNPAllowDialin";
  private static final String DIAL_IN_KEY = "tirn.user_mgmt.native.warning.setting_dialin_properties";
  private static final String TERMINAL_KEY = "tirn.user_mgmt.native.warning.setting_terminal_service_properties";

  private Machine controller;
  private AdObject ann;

  @BeforeEach
  void makeAnn() {
    controller = Machine.of(DC1);
    ann = ou.user("Ann", DIAL_IN, "FALSE");
  }

  private void changeTerminal(Properties connection, ArrayList<?> settings, boolean skipDialIn) {
    handler.SearchAndModifyUser(
        connection, ou.dn(), "(cn=Ann)", null, null, null, settings, null, null, errors, false, skipDialIn);
  }

  @Test
  void allowsDeniesAndClearsDialIn() {
    for (String[] change : new String[][] {{"true", "TRUE"}, {"False", "FALSE"}, {"other", null}}) {
      handler.SetDialInProps(connection(), ann.account(), change[0], errors);
      assertEquals(change[1], ann.get(DIAL_IN));
    }
    assertEquals(List.of("EXAMPLE\\Administrator"), controller.identities("dialIn"));

    handler.SetDialInProps(connection(), "nobody", "TRUE", errors);
    assertEquals("nobody", errors.assertOnly("WARNING", "800708ad", DIAL_IN_KEY).name);
  }

  @Test
  void writesTerminalSettingsUpToTheFirstFailure() {
    handler.SetTerminalServiceProps(connection(), ann.account(),
        list(terminal("TSALLOWLOGON", "no number"), terminal("tsHomeDir", "\\\\fs\\Zoë"), terminal("tsUnknown", "1"),
            terminal("tsWorkingDir", "C:\\")),
        null, errors);

    assertEquals(Map.of("tsAllowLogon", "0", "tsHomeDir", "\\\\fs\\Zoë"),
        Map.copyOf(controller.terminalServicesOf(ann.account())));
    errors.assertOnly("WARNING", "57", TERMINAL_KEY);
    assertEquals(List.of("EXAMPLE\\Administrator"), controller.identities("terminalServices.write"));
  }

  @Test
  void refusesANameThatWindowsWouldCutShort() {
    String name = ann.account() + "\0x";
    handler.SetDialInProps(connection(), name, "TRUE", errors);
    handler.SetTerminalServiceProps(connection(), name, list(terminal("tsAllowLogon", "1")), null, errors);
    handler.MigrateSIDHistory(connection(), null, connection(), name, ann.account(), errors);
    assertEquals(List.of("80070057", "80070057", "80070057"), errors.codes());
  }

  @Test
  void aNewUserGetsBoth() {
    String account = unique("bob");
    handler.AddUser(connection(), ou.dn(), "Bob", account, USER_PASSWORD, null, null,
        list(terminal("tsTimeOutSettingsIdle", "60000")), null, null, null, null, "TRUE", account + "@example.test",
        errors);
    errors.assertNone();
    assertEquals("TRUE", ou.child("Bob").get(DIAL_IN));
    assertEquals("60000", controller.terminalServicesOf(account).get("tsTimeOutSettingsIdle"));
  }

  @Test
  void terminalSettingsRewriteTheStoredPermission() {
    ArrayList<Properties> settings = list(terminal("tsAllowLogon", "1"));
    changeTerminal(connection(), settings, true);
    changeTerminal(connection(), list(), false);
    handler.SetTerminalServiceProps(connection(), ann.account(), settings, null, errors);
    assertEquals(List.of(), controller.subjects("dialIn"));

    changeTerminal(connection(), settings, false);
    handler.SetTerminalServiceProps(connection(), ann.account(), settings, ann.sid(), errors);
    assertEquals(List.of(ann.account(), ann.account()), controller.subjects("dialIn"));
    assertEquals("FALSE", ann.get(DIAL_IN));
    errors.assertNone();
  }

  @Test
  void aSidRewritesEachStoredPermissionAsItStands() {
    for (String stored : new String[] {"TRUE", "FALSE", null}) {
      AdObject user = ou.user("Stored " + stored, DIAL_IN, stored);
      controller.clearJournal();
      handler.SetTerminalServiceProps(connection(), user.account(), null, user.sid(), errors);
      assertEquals(List.of(user.account()), controller.subjects("dialIn"), stored);
      assertEquals(stored, user.get(DIAL_IN), stored);
    }
    errors.assertNone();
  }

  @Test
  void aFailedReadDoesNotEraseThePermission() {
    Machine.named(StrictFront.HOST);
    Predicate<LdapRequest> readsPermission = request -> request.attributes().contains(DIAL_IN);
    try (StrictFront front = StrictFront.start()) {
      changeTerminal(front.fail(1, readsPermission, 51).connection(), list(terminal("tsAllowLogon", "1")), false);
      handler.SetTerminalServiceProps(
          front.fail(1, readsPermission, 51).connection(), ann.account(), null, ann.sid(), errors);
      assertTrue(front.faultsStruck());
    }
    errors.assertNone();
    assertEquals("FALSE", ann.get(DIAL_IN));
  }

  @Test
  void nothingRunsAsTheProcessAfterAFailedLogon() {
    Machine.local().fail("impersonation.logon", 1326);
    handler.SetDialInProps(connection(), ann.account(), "TRUE", errors);
    handler.SetTerminalServiceProps(connection(), ann.account(), list(terminal("tsAllowLogon", "0")), null, errors);

    assertEquals(List.of(DIAL_IN_KEY, TERMINAL_KEY), errors.keys());
    assertEquals(List.of("52e", "52e"), errors.codes());
    assertEquals(List.of(), controller.subjects(""));
  }

  private void migrate(Properties target) {
    handler.MigrateSIDHistory(connection(), DC1.host, target, "old", "new", errors);
  }

  private static Properties targetDomain() {
    return properties("DOMAIN_DNS_NAME", "target.test", "DOMAIN_CONTROLLER_LIST", list("dc.target.test", "other"));
  }

  @Test
  void migratesASidWithEachDomainsOwnAccount() {
    Machine target = Machine.create("dc.target.test");
    Properties asMigrator = targetDomain();
    asMigrator.putAll(Map.of("USER_NAME", "migrator", "PASSWORD", USER_PASSWORD));
    migrate(asMigrator);
    log.assertLacks("Authentication not provided");
    migrate(targetDomain());
    log.assertContains("Authentication not provided");

    errors.assertNone();
    assertEquals(DC1.host, target.get("sid-history/new").get("example.test\\old"));
    assertEquals(List.of("migrator", ""), target.subjects("sidHistory.bind"));
    assertEquals(List.of("Administrator", "Administrator"), controller.subjects("sidHistory.fetch"));
  }

  @Test
  void tellsWhyAMigrationFailed() {
    Machine target = Machine.create("dc.target.test");
    String auditing = "tirn.mgmt.user_mgmt.migration.statmsg.err_migrating_sid.";
    Map.of(5, "tirn.domain_confg.native.warning.user/system.no_adminprivilege", 8536,
           auditing + "target_auditing_error", 8552, auditing + "source_auditing_error", 87,
           "qel_admin_product_settings_ha_cluster_exception")
        .forEach((code, key) -> {
          reset();
          controller.heal().fail("sidHistory.fetch", code);
          migrate(targetDomain());
          assertEquals("example.test", errors.assertOnly("SEVERE", hex(code), key).name);
        });

    reset();
    target.fail("sidHistory.bind", 5);
    migrate(targetDomain());
    errors.assertOnly("SEVERE", "5", "tirn.reports.replication.dc_repl.native.bind_error");
  }
}
