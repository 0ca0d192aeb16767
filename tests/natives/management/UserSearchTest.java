package natives.management;

import static natives.management.Specs.INTEGER;
import static natives.management.Specs.flags;
import static natives.management.Specs.hex;
import static natives.management.Specs.record;
import static natives.management.Specs.text;
import static natives.management.Specs.winNT;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNull;
import static org.junit.jupiter.api.Assertions.assertTrue;
import static support.AdObject.USER_PASSWORD;
import static support.Controller.DC1;
import static support.TestDomain.unique;
import static support.Values.assertHolds;
import static support.Values.list;
import static support.Values.properties;

import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.Properties;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.Test;
import support.AdObject;
import support.LdapRequest;
import support.LdapRequest.Kind;
import support.NativeTest;
import support.StrictFront;

/** The change of the user that a filter matches, and the remove phase of its bulk form. */
@Tag("windows")
class UserSearchTest extends NativeTest {
  private static final String FAILURE = "tirn.user_mgmt.native.failure.";
  private static final String WARNING = "tirn.user_mgmt.native.warning.";
  private static final String REMOVE_PHASE_KEY = "tirn.contact_mgmt.native.failure.access_container";
  private static final String ANN = "(cn=Ann)";

  private AdObject ann;

  @BeforeEach
  void makeAnn() {
    ann = ou.user("Ann", "proxyAddresses", List.of("smtp:a@x", "smtp:b@x", "smtp:c@x"));
  }

  private long retitle(Properties connection, String filter) {
    return handler.SearchAndModifyUser(
        connection, ou.dn(), filter, null, list(text("title", "New")), null, null, null, null, errors, false, false);
  }

  private long bulk(Properties connection, String filter, ArrayList<?> groups, Object... options) {
    return handler.SearchAndModifyUserCSV(connection, ou.dn(), filter, null, list(text("title", "New")), null, null,
        null, groups, errors, properties(options));
  }

  @Test
  void runsEveryStep() {
    ou.group("Old").addMembers(ann);
    AdObject staff = ou.group("Staff");
    String renamed = unique("renamed");
    errors.setAttrList(List.of("sAMAccountName"));

    long result = handler.SearchAndModifyUser(connection(), ou.dn(), ANN, USER_PASSWORD,
        list(text("sAMAccountName", renamed)), list(flags("userAccountControl", 0, 0x20)), null,
        list(winNT("userFlags", 0x10000, 0)), list(staff.dn()), errors, true, false);

    errors.assertNone();
    assertEquals(0, result);
    assertTrue(ann.canBind(USER_PASSWORD));
    assertEquals(List.of(staff.dn()), ann.getAll("memberOf"));
    assertEquals(0x10200, ann.number("userAccountControl"), "the WinNT step finds the user under the new name");
    assertEquals(renamed, errors.getAttrVals().get("sAMAccountName"));
  }

  @Test
  void aRefusedPasswordIsSevereAndStopsNothing() {
    assertEquals(0,
        handler.SearchAndModifyUser(
            connection(), ou.dn(), ANN, "a", list(text("title", "New")), null, null, null, null, errors, false, false));
    assertEquals(ANN, errors.assertOnly("SEVERE", "800708c5", WARNING + "setting_password").name);
    assertEquals("New", ann.get("title"));
  }

  @Test
  void deniedWritesAreSevere() {
    handler.SearchAndModifyUser(connection().as(ou.userWithPassword("Guest")), ou.dn(), ANN, null,
        list(text("title", "New")), list(flags("userAccountControl", 2, 0)), null, null, null, errors, false, false);
    assertEquals(List.of(WARNING + "setting_attributes", WARNING + "setting_account_properties"), errors.keys());
    assertEquals(List.of("SEVERE", "SEVERE"), errors.severities());
  }

  @Test
  void changesNobodyUnlessExactlyOneMatches() {
    AdObject anna = ou.user("Anna");
    Map.of("(cn=Ann*)", "search_returns_multiple_users", "(cn=Nobody)", "no_such_user_matched")
        .forEach((filter, key) -> {
          reset();
          assertEquals(0, retitle(connection(), filter));
          assertEquals(filter, errors.assertOnly("SEVERE", "0", FAILURE + key).name);
          reset();
          assertEquals(0, bulk(connection(), filter, null));
          errors.assertOnly("SEVERE", "0", FAILURE + key);
          reset();
          assertEquals(0, bulk(connection(), filter, null, "HasRemoveProps", ""));
          errors.assertOnly("SEVERE", "0", FAILURE + key);
        });
    assertNull(ann.get("title"));
    assertNull(anna.get("title"));
  }

  @Test
  @Tag("linux")
  void aSearchThatBreaksOffAfterOneRowHasNoMatch() {
    ou.user("Anna");
    try (StrictFront front = StrictFront.start().pageLimit(1)) {
      front.fail(1, LdapRequest::isLaterPage, 51);
      assertEquals("8007200e", hex(retitle(front.connection(), "(cn=Ann*)")));
      errors.assertOnly("SEVERE", "8007200e");
    }
    assertEquals(List.of(), ou.find("(title=New)"));
  }

  @Test
  @Tag("linux")
  void switchesBackFromAFailedSigningBindAndWarnsOfACutWrite() {
    try (StrictFront front = StrictFront.start()) {
      front.fail(1, request -> request.dn().startsWith("<SID="), 53).cut(1, request -> request.kind() == Kind.MODIFY);
      assertEquals(0, retitle(front.connection(), ANN));
      errors.assertOnly("WARNING", "8007203a", WARNING + "setting_attributes");
      log.assertContains("SIGNING is: 80072035", "Control code used: c3", "switching back is: 0");
      assertEquals(1, front.count(Kind.MODIFY), "a write is never repeated");
    }
  }

  @Test
  void removesWhatIsListedBeforeItModifies() {
    AdObject left = ou.group("Left").addMembers(ann);
    AdObject kept = ou.group("Kept").addMembers(ann);
    AdObject primary = ou.group("Primary");

    assertEquals(0,
        bulk(connection(), ANN, null, "primaryGroupID", record(INTEGER, "primaryGroupID", "" + primary.rid()), "pgDN",
            list(primary.dn()), "removeMemberOf", list(left.dn()), "removeProxyAddresses",
            list("smtp:a@x", "smtp:c@x")));

    errors.assertNone();
    assertEquals(primary.rid(), ann.number("primaryGroupID"));
    assertHolds(ann.getAll("memberOf"), kept.dn(), DC1.wellKnown("Domain Users").dn());
    assertEquals(List.of("smtp:b@x"), ann.getAll("proxyAddresses"));
    assertEquals("New", ann.get("title"));

    bulk(connection(), ANN, list(left.dn()), "isClearIfEmpty", "", "removeProxyAddresses", list("FALSE", "smtp:b@x"));
    assertEquals(List.of(left.dn()), ann.getAll("memberOf"));
    assertEquals(List.of("smtp:b@x"), ann.getAll("proxyAddresses"));
  }

  @Test
  @Tag("linux")
  void removesAllValuesBeyondOneRangeAndNothingElse() {
    List.of("A", "B", "C").forEach(name -> ou.group(name).addMembers(ann));
    try (StrictFront front = StrictFront.start().valueLimit(2)) {
      bulk(front.connection(), ANN, null, "HasRemoveProps", "", "removeMemberOf", list("True"), "removeProxyAddresses",
          list("true"));
    }
    errors.assertNone();
    List.of("memberOf", "proxyAddresses", "title").forEach(attribute -> assertNull(ann.get(attribute), attribute));
  }

  @Test
  void aFailedRemovePhaseEndsTheCall() {
    AdObject team = ou.group("Team").addMembers(ann);
    Properties notAMember = record(INTEGER, "primaryGroupID", "" + ou.group("Other").rid());
    assertTrue(bulk(connection(), ANN, null, "primaryGroupID", notAMember, "removeMemberOf", list("true"),
                   "removeProxyAddresses", list("true"))
        < 0);
    assertEquals(List.of(REMOVE_PHASE_KEY), errors.keys());
    assertEquals(3, ann.getAll("proxyAddresses").size());
    assertTrue(ann.getAll("memberOf").contains(team.dn()));

    reset();
    assertTrue(bulk(connection(), ANN, null, "removeProxyAddresses", list("smtp:a@x", "smtp:unknown@x")) < 0);
    assertEquals(WARNING + "remove_user_to_group", errors.keys().get(0));
    assertEquals(List.of("WARNING", "SEVERE"), errors.severities());
    assertNull(ann.get("title"));
  }
}
