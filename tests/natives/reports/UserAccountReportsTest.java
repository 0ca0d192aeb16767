package natives.reports;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static support.Controller.DC1;
import static support.Values.list;
import static support.Values.properties;
import static support.Values.value;

import java.util.ArrayList;
import java.util.List;
import java.util.Properties;
import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.Test;
import support.AdObject;
import support.DirectoryAce;
import support.Machine;
import support.StrictFront;

/** The user reports that test each row, and those on terminal-services settings. */
@Tag("windows")
class UserAccountReportsTest extends UserListing {
  private static final String CHANGE_PASSWORD = "{AB721A53-1E2F-11D0-9819-00AA0040529B}";
  private static final String SELF = "S-1-5-10";

  @Test
  void accountFlagsAreTestedOnlyWhenRequested() {
    ou.user("Plain");
    ou.user("Disabled", "userAccountControl", 0x202);
    ou.ou("Branch").user("Card", "userAccountControl", 0x40200);
    ArrayList<String> names = list("cn", "userAccountControl");

    handler.GetDisabledAccounts(connection(), ou.dn(), names, listener, errors);
    assertListed("Disabled");
    handler.GetSmartCardEnabledUsers(connection(), ou.dn(), names, listener, errors);
    assertListed("Card");
    handler.GetSmartCardEnabledUsers(connection(), ou.dn(), names, listener.excludeChildOu(), errors);
    assertListed();
    handler.GetDisabledAccounts(connection(), ou.dn(), list("cn"), listener, errors);
    log.assertContains("account status based users and the error code is 80005010 ", "Total ObjectCount:0");
    assertListed();
  }

  @Test
  @Tag("linux")
  void severalGroupsCountAlsoWhenTheyComeInRanges() {
    AdObject one = ou.user("One");
    AdObject two = ou.user("Two");
    ou.group("A").addMembers(one, two);
    ou.group("B").addMembers(two);

    handler.GetUsersWithMultiGroups(connection(), ou.dn(), list("cn", "memberOf"), listener, errors);
    assertListed("Two");
    try (StrictFront front = StrictFront.start().valueLimit(1)) {
      handler.GetUsersWithMultiGroups(front.connection(), ou.dn(), list("cn", "memberOf"), listener, errors);
      assertListed("Two");
    }
  }

  @Test
  void logonHoursMustBeAllAllowedOrAllDenied() {
    ou.user("Unrestricted");
    ou.user("Both", "logonHours", hours(0x01, 0x80));
    ou.user("Half", "logonHours", hours(0x01, 0x7F));
    ou.user("Neither", "logonHours", hours(0xFE, 0x7F));
    ArrayList<Properties> firstAndLast = list(hour(0, 0), hour(20, 7));

    assertLogonHours(firstAndLast, 1, "Both", "Unrestricted");
    assertLogonHours(firstAndLast, 0, "Neither");
    assertLogonHours(firstAndLast, 2, "Neither", "Unrestricted");
    assertLogonHours(list(), 0, "Both", "Half", "Neither");
    assertLogonHours(list(hour(21, 0), hour(-1, 0), hour(0, 32)), 0, "Both", "Half", "Neither");

    handler.GetLogonHourReports(connection(), ou.dn(), list("cn"), listener, list(properties("dayByte", 0)), 1, errors);
    errors.assertOnly("SEVERE", "80070057");
  }

  @Test
  void whoCannotChangeThePasswordShowsInTheDacl() {
    ou.user("Free");
    DirectoryAce.grant(ou.user("Bound"), denyPasswordChange(DirectoryAce.EVERYONE), denyPasswordChange(SELF));

    handler.GetCannotChangPwdUsers(connection(), ou.dn(), list("cn", "sAMAccountName"), listener, errors);
    assertListed("Bound");
  }

  @Test
  @Tag("linux")
  void terminalServicesAreAskedAsTheSessionsAccountOrNotAtAll() {
    String unreadable = ou.user("Unreadable").account();
    Machine controller =
        Machine.of(DC1)
            .terminalServices(ou.user("Allowed").account(), "tsAllowLogon", 1, "tsHomeDir", "H:\\allowed")
            .terminalServices(ou.user("Denied").account(), "tsAllowLogon", 0)
            .fail("terminalServices.query", unreadable, 5);
    ArrayList<String> names = list("cn", "sAMAccountName", "tsHomeDir");

    handler.GetUsersWithTerminalServerAccess(connection(), ou.dn(), names, listener, errors);
    log.assertContains("Error in WTSQueryUserConfig  : 5");
    assertListed("Allowed");
    handler.GetUsersTerminalServiceProperties(connection(), ou.dn(), names, listener, errors);
    assertEquals("H:\\allowed", value(listener.row("cn", "Allowed"), "tsHomeDir"));
    assertListed("Allowed", "Denied", "Unreadable");
    assertEquals(List.of("EXAMPLE\\Administrator"), controller.identities("terminalServices.query"));

    controller.clearJournal();
    Machine.local().fail("impersonation.logon", 1326);
    handler.GetUsersWithTerminalServerAccess(connection(), ou.dn(), names, listener, errors);
    errors.assertOnly("SEVERE", "52e", BIND_FAILURE);
    assertEquals(List.of(), controller.subjects("terminalServices.query"));
  }

  private void assertLogonHours(ArrayList<Properties> criteria, int mode, Object... names) {
    handler.GetLogonHourReports(connection(), ou.dn(), list("cn", "logonHours"), listener, criteria, mode, errors);
    assertListed(names);
  }

  private static Properties hour(int dayByte, int timeBit) {
    return properties("dayByte", dayByte, "timeBit", timeBit);
  }

  private static byte[] hours(int firstByte, int lastByte) {
    byte[] hours = new byte[21];
    hours[0] = (byte) firstByte;
    hours[20] = (byte) lastByte;
    return hours;
  }

  private static DirectoryAce denyPasswordChange(String sid) {
    return DirectoryAce.ace(DirectoryAce.DENY_OBJECT, 0, 0x100, sid, CHANGE_PASSWORD, null);
  }
}
