package natives.reports;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static support.Values.list;

import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.Test;
import support.AdObject;
import support.NativeTest;

/** Who is listed by each user report that is a filter and nothing more. */
@Tag("windows")
class UserFilterReportsTest extends NativeTest {
  @BeforeAll
  void hireTheCast() {
    sharedOu.user("Plain", "userAccountControl", 0x220);
    sharedOu.user("Disabled", "userAccountControl", 0x222, "msNPAllowDialin", "FALSE");
    AdObject dialsIn = sharedOu.user("DialsIn", "userAccountControl", 0x220, "msNPAllowDialin", "TRUE");
    AdObject elsewhere = sharedOu.ou("Branch").user("Elsewhere", "userAccountControl", 0x220);
    AdObject team = sharedOu.group("Team").addMembers(dialsIn);
    elsewhere.setPrimaryGroup(team);
    sharedOu.computer("Machine");
    sharedOu.contact("Contact");
  }

  @Test
  void fixedFiltersSelectTheirUsers() {
    handler.GetUsers(connection(), sharedOu.dn(), list("cn"), listener, errors);
    log.assertContains("Getting All Users Starts", "Total ObjectCount:4\t", "Getting All Users Finished");
    assertListed("Plain", "Disabled", "DialsIn", "Elsewhere");

    handler.GetEnabledAccounts(connection(), sharedOu.dn(), list("cn"), listener, errors);
    assertListed("Plain", "DialsIn", "Elsewhere");

    handler.GetDialInAccessAllowedUsers(connection(), sharedOu.dn(), list("cn"), listener, errors);
    assertListed("DialsIn");

    handler.GetDialInAccessDeniedUsers(connection(), sharedOu.dn(), list("cn"), listener, errors);
    assertListed("Disabled");

    handler.GetUsersOfDomainUsersGroupOnly(connection(), sharedOu.dn(), list("cn"), listener, errors);
    assertListed("Plain", "Disabled");
  }

  @Test
  void callersFiltersMayTakeTheFormsThatWindowsAccepts() {
    handler.GetUsersWithFilter(connection(), sharedOu.dn(), list("cn"), listener, "objectClass=contact", errors);
    assertListed("Contact");

    handler.GetUsersWithPhoto(connection(), sharedOu.dn(), list("cn"), "(&((cn=D*)) (!cn=Disabled))", listener, errors);
    assertListed("DialsIn");
  }

  @Test
  void aRefusedFilterIsOnlyLogged() {
    for (String filter : list("", "(&(cn=Plain)")) {
      handler.GetUsersWithFilter(connection(), sharedOu.dn(), list("cn"), listener, filter, errors);
      log.assertContains("herror in GetMembers of getnextrow 8007203e");
      assertListed();
    }
  }

  @Test
  void aMissingContainerIsReported() {
    handler.GetUsers(connection(), "OU=Nowhere," + sharedOu.dn(), list("cn"), listener, errors);

    assertEquals("example.test", errors.assertOnly("SEVERE", "80072030", "tirn.reports.native.failure.authentication").name);
    log.assertContains("Object Bind Failed,bind str: LDAP://", "Getting All Users Finished");
    listener.assertColumn("cn");
  }

  @Test
  void theListenerSteersTheReport() {
    handler.GetUsers(connection(), sharedOu.dn(), list("cn"), listener.excludeChildOu(), errors);
    assertListed("Plain", "Disabled", "DialsIn");

    for (int wanted : new int[] {0, 2}) {
      handler.GetUsers(connection(), sharedOu.dn(), list(), listener.stopAfter(wanted), errors);
      assertEquals(wanted, listener.rows().size());
      log.assertContains("herror in GetMembers of getnextrow 0", "Total ObjectCount:" + wanted);
      reset();
    }
  }

  private void assertListed(Object... names) {
    errors.assertNone();
    listener.assertColumn("cn", names);
    reset();
  }
}
