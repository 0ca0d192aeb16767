package natives.reports;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static support.Values.list;

import java.util.Properties;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.Test;
import support.AdObject;

/** Who is listed by each user report that is a filter and nothing more. */
@Tag("windows")
class UserFilterReportsTest extends UserListing {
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

    assertEquals(
        "example.test", errors.assertOnly("SEVERE", "80072030", "tirn.reports.native.failure.authentication").name);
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

  @Test
  void managersAreMatchedLiterally() {
    AdObject boss = ou.user("Boss (*), Sr");
    ou.user("Ann", "manager", boss);
    ou.user("Bob", "manager", ou.user("Boss (x), Sr"));

    handler.GetManagerBasedUsers(connection(), ou.dn(), boss.dn(), list("cn"), listener, errors);
    assertListed("Ann");
    handler.GetUnManagedUsers(connection(), ou.dn(), list("cn"), listener, errors);
    assertListed("Boss (*), Sr", "Boss (x), Sr");
    ou.user("Loner");
    handler.GetAllManagerUsers(connection(), ou.dn(), list("cn"), listener, errors);
    assertListed("Boss (*), Sr", "Boss (x), Sr");
  }

  @Test
  void flagsAndAttributesSelectTheirUsers() {
    ou.userWithPassword("Settled", "scriptPath", "logon.cmd", "msRTCSIP-UserEnabled", true);
    ou.user("New", "userAccountControl", 0x220, "msRTCSIP-UserEnabled", false);
    ou.user("Service", "userAccountControl", 0x10200);
    ou.create("printQueue", "Laser", "printerName", "Laser", "serverName", "ps.example.test", "shortServerName", "ps",
        "uNCName", "\\\\ps\\Laser", "versionNumber", 4);

    handler.GetPwdNeverExpireUsers(connection(), ou.dn(), list("cn"), listener, errors);
    assertListed("Service");
    handler.GetPwdNotRequiredUsers(connection(), ou.dn(), list("cn"), listener, errors);
    assertListed("New");
    handler.GetMustChangePwdUsers(connection(), ou.dn(), list("cn"), listener, errors);
    assertListed("New");
    handler.GetUsersWithScriptPath(connection(), ou.dn(), list("cn"), listener, errors);
    assertListed("Settled");
    handler.GetUsersWithoutScriptPath(connection(), ou.dn(), list("cn"), listener, errors);
    assertListed("New", "Service");
    handler.GetLyncEnabledUsers(connection(), ou.dn(), list("cn"), listener, errors, true);
    assertListed("Settled");
    handler.GetLyncEnabledUsers(connection(), ou.dn(), list("cn"), listener, errors, false);
    assertListed("New", "Service");
    handler.GetAllPrinters(connection(), ou.dn(), list("cn"), listener, errors);
    assertListed("Laser");
  }

  @Test
  void aComputerIsFoundAtAnyPlaceOfTheWorkstationList() {
    ou.user("Anywhere");
    ou.user("Alone", "userWorkstations", "PC1");
    ou.user("First", "userWorkstations", "PC1,PC2");
    ou.user("Within", "userWorkstations", "PC2,PC1,PC3");
    ou.user("Last", "userWorkstations", "PC2,PC1");
    ou.user("Similar", "userWorkstations", "PC10,XPC1");

    handler.GetLogonRestrictionUsers(connection(), ou.dn(), "PC1", list("cn"), listener, errors);
    assertListed("Similar");
    handler.GetLogonRestrictionUsers(connection(), ou.dn(), "PC*", list("cn"), listener, errors);
    assertListed("Alone", "First", "Within", "Last", "Similar");
  }

  @Test
  void eachReportOnJavasFilterFindsItAmongItsArguments() {
    String filter = "(cn=DialsIn)";
    handler.GetUsersWithEmptyAttributes(connection(), sharedOu.dn(), filter, list("cn"), listener, errors);
    assertListed("DialsIn");
    handler.GetRecentlyModifiedUsers(connection(), sharedOu.dn(), list("cn"), listener, filter, errors);
    assertListed("DialsIn");
    handler.GetRecentlyCreatedUsers(connection(), sharedOu.dn(), list("cn"), listener, filter, errors);
    assertListed("DialsIn");
    handler.GetRecentlyPwdChangedUsers(connection(), sharedOu.dn(), filter, list("cn"), listener, errors);
    assertListed("DialsIn");
    handler.GetRecentlyPwdUnChangedUsers(connection(), sharedOu.dn(), filter, list("cn"), listener, errors);
    assertListed("DialsIn");
    handler.GetRecentlyExpiredUsers(connection(), sharedOu.dn(), list("cn"), filter, listener, errors);
    assertListed("DialsIn");
    handler.GetSoonToExpireUsers(connection(), sharedOu.dn(), list("cn"), filter, listener, errors);
    assertListed("DialsIn");
  }

  @Test
  void deletedObjectsOfOtherClassesComeAsEmptyRows() {
    AdObject gone = ou.user("Gone");
    String account = gone.account();
    gone.delete();
    ou.computer("Scrapped").delete();

    String filter = "(&(isDeleted=TRUE)(lastKnownParent=" + ou.dn() + "))";
    handler.GetRecentlyDeletedUsers(connection(), filter, list("sAMAccountName", "objectClass"), listener, errors);

    errors.assertNone();
    listener.row("sAMAccountName", account);
    assertEquals(1, listener.rows().stream().filter(Properties::isEmpty).count());
  }
}
