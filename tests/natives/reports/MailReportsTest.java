package natives.reports;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.util.List;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.Test;
import support.AdObject;
import support.LdapRequest;
import support.StrictFront;

@Tag("windows")
class MailReportsTest extends ReportCases {
  private static final int DISTRIBUTION = 8;
  private static final String WIRELESS = "msExchOmaAdminWirelessEnable";

  /** Remote and Limited receive mail but have no mailbox; NoMail and Nickname receive none. */
  @BeforeAll
  void makeRecipients() {
    AdObject noMail = sharedOu.user("NoMail", "mDBUseDefaults", "TRUE", "protocolSettings", "POP3§0");
    sharedOu.user("Nickname", "mailNickname", "n", "msExchHideFromAddressLists", "TRUE");
    remote(sharedOu, "Remote").set("msExchHideFromAddressLists", "TRUE");
    remote(sharedOu, "Limited").set("delivContLength", 5, "submissionContLength", 5, "msExchRecipLimit", 5);
    mailbox(sharedOu, "Plain").set("msExchHideFromAddressLists", "FALSE");
    mailbox(sharedOu, "A")
        .set("protocolSettings", List.of("HTTP§0§1§§", "POP3§1", "IMAP4§0§1"), WIRELESS, 2)
        .set("mDBUseDefaults", "FALSE", "submissionContLength", 5, "authOrig", noMail);
    mailbox(sharedOu, "B")
        .set("protocolSettings", List.of("OWA§0", "POP3§0§1", "IMAP4§1"), WIRELESS, 4)
        .set("msExchVersion", 1, "msExchRecipLimit", 5);
    mailbox(sharedOu, "C").set("protocolSettings", "OWA§1", WIRELESS, 2, "msExchVersion", 1, "delivContLength", 5);
    mailbox(sharedOu, "SystemMailbox{1}").set(WIRELESS, 4, "msExchVersion", 1);
    sharedOu.group("MailGroup", "mailNickname", "g");
    sharedOu.group("Group");
    sharedOu.create("msExchDynamicDistributionList", "Dynamic", "mailNickname", "d");
    sharedOu.contact("MailContact", "mailNickname", "c", "targetAddress", "SMTP:c@partner.test");
    sharedOu.contact("HalfContact", "mailNickname", "h");
  }

  @Test
  void whoReceivesMail() {
    assertLists(handler::GetMailBoxEnabledUsers, "Plain", "A", "B", "C", "SystemMailbox{1}");
    assertLists(handler::GetUsersWithoutMailBox, "NoMail", "Nickname", "Remote", "Limited");
    assertLists(handler::GetMailEnabledUsers, "Remote", "Limited");
    assertLists(handler::GetMailEnabledGroups, "MailGroup");
    assertLists(handler::GetDynamicDistributionGroups, "Dynamic");
    assertLists(handler::GetUsersHideFromExchAddresslist, "Remote");
    assertEquals(List.of(), handler.GetMailBoxRights(connection(), null, errors));
    errors.assertNone();
  }

  @Test
  void howMailboxesMayBeReached() {
    assertLists(handler::GetOWADisabledUsers, "A", "B");
    assertLists(handler::GetOWAEnabledUsers, "Plain", "C", "SystemMailbox{1}");
    assertLists(handler::GetPOP3DisabledUsers, "B");
    assertLists(handler::GetPOP3EnabledUsers, "Plain", "A", "C", "SystemMailbox{1}");
    assertLists(handler::GetIMAP4DisabledUsers, "A");
    assertLists(handler::GetIMAP4EnabledUsers, "Plain", "B", "C", "SystemMailbox{1}");
    assertLists(handler::GetOMADisabledUsers, "A", "C");
    assertLists(handler::GetOMAEnabledUsers, "Plain");
    assertLists(handler::GetSyncDisabledUsers, "B");
    assertLists(handler::GetSyncEnabledUsers, "C");
  }

  @Test
  void limits() {
    assertLists(handler::GetUsersWithoutDefaultStorageLimit, "A");
    assertLists(handler::GetUsersWithDefaultStorageLimit, "NoMail");
    assertLists(handler::GetUsersWithRestrictedSendingLimit, "A");
    assertLists(handler::GetUsersWithDefaultSendingLimit, "Plain", "B", "C", "SystemMailbox{1}");
    assertLists(handler::GetUsersWithRestrictedReceivingLimit, "Limited", "C");
    assertLists(handler::GetUsersWithDefaultReceivingLimit, "Remote", "Plain", "A", "B", "SystemMailbox{1}");
    assertLists(handler::GetUsersWithRestrictedRecipLimit, "B");
    assertLists(handler::GetUsersWithDefaultRecipLimit, "Plain", "A", "C", "SystemMailbox{1}");
  }

  @Test
  void eachKindOfRestrictionPutsARecipientInOneReportOnly() {
    AdObject free = remote(ou, "Free");
    String[] restrictions = {"authOrig", "unauthOrig", "dLMemSubmitPerms", "dLMemRejectPerms"};
    for (String restriction : restrictions) {
      remote(ou, restriction).set(restriction, free);
    }

    handler.GetUsersWithMessageRestrictions(connection(), ou.dn(), ATTRIBUTES, listener, errors);
    assertListed(restrictions);
    handler.GetUsersWithoutMessageRestrictions(connection(), ou.dn(), ATTRIBUTES, listener, errors);
    assertListed("Free");
  }

  @Test
  void valuesAreMatchedLiterally() {
    AdObject target = ou.contact("Lee (home)");
    String tail = "x".repeat(300) + ".test";
    ou.user("Ann", "altRecipient", target, "proxyAddresses", "smtp:ann@" + tail);
    ou.user("Bob", "altRecipient", ou.user("Cy"), "proxyAddresses", "x400:b*");
    ou.group("Team", "proxyAddresses", "smtp:team@" + tail);
    ou.group("Other", "proxyAddresses", "smtp:other@" + tail + ".org");

    handler.GetForwardToBasedUsers(connection(), ou.dn(), target.dn(), ATTRIBUTES, listener, errors);
    assertListed("Ann");
    handler.GetProxyAddressBasedUsers(connection(), ou.dn(), tail, ATTRIBUTES, listener, errors);
    assertListed("Ann");
    handler.GetProxyAddressBasedUsers(connection(), ou.dn(), "*", ATTRIBUTES, listener, errors);
    assertListed("Bob");
    handler.GetProxyAddressBasedUsers(connection(), ou.dn(), "", ATTRIBUTES, listener, errors);
    assertListed("Ann", "Bob");
    handler.GetProxyAddressBasedGroups(connection(), ou.dn(), tail, ATTRIBUTES, listener, errors);
    assertListed("Team");
  }

  @Test
  void theReportOfUsersWithoutAMailboxExplainsAFailedBind() {
    handler.GetUsersWithoutMailBox(connection(), ou.child("Nowhere").dn(), ATTRIBUTES, listener, errors);

    assertFalse(errors.assertOnly("SEVERE", "80072030", "tirn.reports.native.failure.authentication").text.isEmpty());
    log.assertContains("Object Bind Failed,bind str: ", "Getting Users without MailBox  Finished");
  }

  @Test
  void contacts() {
    assertLists(handler::GetAllContacts, "MailContact", "HalfContact");
    assertLists(handler::GetMailEnabledContacts, "MailContact");
    handler.GetRecentlyCreatedContacts(connection(), "(cn=Half*)", sharedOu.dn(), ATTRIBUTES, listener, errors);
    assertListed("HalfContact");
    handler.GetRecentlyModifiedContacts(connection(), "(cn=MailC*)", sharedOu.dn(), ATTRIBUTES, listener, errors);
    assertListed("MailContact");
  }

  @Test
  void onlyDirectMembersOfMailEnabledDistributionGroupsCount() {
    AdObject people = ou.ou("People");
    AdObject twice = people.user("Twice");
    AdObject inner = ou.group("Inner", "groupType", DISTRIBUTION).addMembers(people.user("Nested"));
    ou.group("All (*)", "groupType", DISTRIBUTION, "mailNickname", "a").addMembers(twice, inner, people.computer("PC"));
    ou.group("Some", "groupType", DISTRIBUTION, "mailNickname", "s").addMembers(twice, people.contact("Guest"));
    ou.group("Security", "mailNickname", "x").addMembers(people.contact("Secure"));

    handler.GetDistributionlist(connection(), people.dn(), ATTRIBUTES, listener.excludeChildOu(), errors);
    assertListed("Twice", "Guest");
    handler.GetNonDistributionlist(connection(), people.dn(), ATTRIBUTES, listener, errors);
    assertListed("Nested", "Secure");
  }

  @Test
  void withoutDistributionGroupsNobodyIsAMember() {
    ou.group("Security", "mailNickname", "x").addMembers(ou.user("Ann"), ou.contact("Guest"), ou.computer("PC"));
    var smallDomain = connection().with("DEFAULT_NAMING_CONTEXT", ou.dn());

    handler.GetDistributionlist(smallDomain, ou.dn(), ATTRIBUTES, listener, errors);
    log.assertContains("There is no Distribution Group");
    assertListed();
    handler.GetNonDistributionlist(smallDomain, ou.dn(), ATTRIBUTES, listener, errors);
    log.assertContains("So get all users", "GetAllList starts");
    assertListed("Ann", "Guest");
  }

  @Test
  @Tag("linux")
  void anIncompleteGroupSearchListsNobodyAsANonMember() {
    ou.group("One", "groupType", DISTRIBUTION, "mailNickname", "a").addMembers(ou.user("Ann"));
    ou.group("Two", "groupType", DISTRIBUTION, "mailNickname", "b").addMembers(ou.user("Bob"));

    for (int page : new int[] {1, 2}) {
      try (StrictFront front = StrictFront.start().pageLimit(1)) {
        front.fail(page, LdapRequest::isPaged, 53);
        handler.GetNonDistributionlist(front.connection(), ou.dn(), ATTRIBUTES, listener, errors);
        assertTrue(front.faultsStruck());
      }
      errors.assertOnly("SEVERE", "80072035", "tirn.reports.native.failure.authentication");
      log.assertContains("herror in GetMailEnabledGroup of getnextrow 80072035");
      listener.assertColumn("name");
      reset();
    }
  }

  private static AdObject mailbox(AdObject parent, String name) {
    return parent.user(name, "mailNickname", "m", "homeMDB", parent, "msExchHomeServerName", "/o=Example/cn=mail");
  }

  private static AdObject remote(AdObject parent, String name) {
    return parent.user(name, "mailNickname", "r", "targetAddress", "SMTP:r@partner.test");
  }
}
