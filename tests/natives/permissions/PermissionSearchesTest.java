package natives.permissions;

import static org.junit.jupiter.api.Assertions.*;
import static support.Controller.DC1;
import static support.DirectoryAce.*;
import static support.Values.*;

import java.util.List;
import java.util.Properties;
import java.util.stream.Collectors;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.Test;
import support.AdObject;
import support.DirectoryAce;
import support.NativeTest;
import support.StrictFront;

/** The searches through the DACLs of many objects. */
@Tag("windows")
class PermissionSearchesTest extends NativeTest {
  private static final String FULL = "tirn.reports.common.permissions.FULL_control";
  private static final String ANY = "tirn.reports.common.permissions.any";
  private static final Object[] WITH_FULL_CONTROL = {"Direct", "By group", "One type", "Heir"};
  private static final Object[] WITH_ANY_ENTRY = {
      "Direct", "By group", "One type", "Heir", "Denied", "Almost", "One class", "Hands/down"};

  private AdObject ann;
  private AdObject outer;
  private AdObject tree;
  private String admins;

  @BeforeAll
  void makeTree() {
    admins = DC1.wellKnown("Domain Admins").sid();
    ann = sharedOu.userWithPassword("Ann");
    outer = sharedOu.group("Outer").addMembers(sharedOu.group("Inner").addMembers(ann));
    String sid = ann.sid();

    tree = grant(sharedOu.ou("Tree"), ace(ALLOW, 0, FULL_CONTROL, sid));
    grant(tree.user("Direct"), ace(ALLOW, 0, FULL_CONTROL, sid), ace(ALLOW, 0, 0x10, outer.sid()));
    grant(tree.group("One type"), ace(ALLOW_OBJECT, 0, FULL_CONTROL, sid, TITLE_ATTRIBUTE, null));
    grant(tree.contact("Denied"), ace(DENY, 0, 0x40, sid));
    grant(tree.create("container", "Almost"), ace(ALLOW, 0, FULL_CONTROL & ~1, sid));
    grant(tree.ou("One class"), ace(ALLOW_OBJECT, 0x02, FULL_CONTROL, sid, null, USER_CLASS));
    grant(tree.ou("Hands/down"), ace(ALLOW, 0x0A, FULL_CONTROL, sid)).ou("Heir");
    AdObject unrelated = tree.ou("Unrelated");
    unrelated.computer("Other");
    grant(unrelated.computer("By group"), ace(ALLOW, 0, FULL_CONTROL, outer.sid()));
  }

  @Test
  void findsTheObjectsOfATrusteeAndItsGroups() {
    handler.GetObjectsWithFullPermission(connection(), tree.dn(), list("name"), listener, ann.sid(), errors);
    errors.assertNone();
    listener.assertColumn("name", WITH_FULL_CONTROL);

    assertHolds(search(connection(), FULL, "FALSE", null), WITH_FULL_CONTROL);
    assertHolds(search(connection().as(ann), ANY, "false", new Properties()), WITH_ANY_ENTRY);
    assertEquals("Tree", search(connection(), FULL, "true", null).get(0));
  }

  @Test
  void limitsTheSearchToObjectTypesButLooksBelowTheOthers() {
    assertHolds(search(connection(), ANY, "true", properties("ShowUsersOnly", false)), "Direct");
    assertHolds(search(connection(), ANY, "true", properties("ShowComputersOnly", "", "ShowGroupsOnly", "")),
        "By group", "One type");
    assertHolds(search(connection(), ANY, "true", properties("ShowContactsOnly", "")), "Denied");
    assertHolds(
        search(connection(), ANY, "false", properties("ShowOUsOnly", "")), "Almost", "One class", "Hands/down", "Heir");
  }

  @Test
  void fullControlIsExactlyTheDirectoryRights() {
    DirectoryAce beyond = ace(ALLOW, 0, FULL_CONTROL | 0x100000, ann.sid());
    grant(ou.user("Exact"), ace(ALLOW, 0, FULL_CONTROL, ann.sid()));
    assertTrue(daclOf(grant(ou.user("Beyond"), beyond)).contains(beyond));

    handler.GetObjectsWithFullPermission(connection(), ou.dn(), list("name"), listener, ann.sid(), errors);

    errors.assertNone();
    listener.assertColumn("name", "Exact");
  }

  @Test
  void obeysTheListener() {
    handler.GetObjectsWithFullPermission(
        connection(), tree.dn(), list("name"), listener.excludeChildOu(), ann.sid(), errors);
    listener.assertColumn("name", "Direct", "One type");

    reset();
    handler.GetObjectsWithFullPermission(connection(), tree.dn(), list("name"), listener.stopAfter(1), admins, errors);
    assertEquals(1, listener.rows().size());
    assertEquals(1, log.containing("Fetching ACL Starts").size());
  }

  @Test
  @Tag("linux")
  void walksDepthFirstThroughPagesWithoutReadingEachObject() {
    try (StrictFront front = StrictFront.start().pageLimit(2)) {
      for (boolean firstSearchFails : list(false, true)) {
        reset();
        if (firstSearchFails) {
          front.fail(1, request -> request.isLaterPage() && request.dn().equals(tree.dn()), 51);
        }
        handler.GetObjectsWithFullPermission(front.connection(), tree.dn(), list("name"), listener, admins, errors);

        List<String> names = listener.column("name");
        assertEquals(10, names.size());
        assertEquals("Heir", names.get(names.indexOf("Hands/down") + 1));
        assertHolds(names.subList(names.indexOf("Unrelated") + 1, names.indexOf("Unrelated") + 3), "Other", "By group");
        assertEquals(firstSearchFails, front.count(request -> request.dn().startsWith("CN=Direct,")) > 0);
      }
    }
  }

  @Test
  void listsEachFullControlEntryWithTheCanonicalName() {
    handler.GetUsersWithFullControl(connection(), tree.dn(), listener, errors);

    String path = tree.get("canonicalName");
    List<Properties> rows = listener.rows();
    assertHolds(rows.stream()
                    .filter(row -> row.containsKey(ann.sid()))
                    .map(row -> row.get(ann.sid()))
                    .collect(Collectors.toList()),
        path + "/Direct", path + "/One type", tree.child("OU", "Hands/down").child("OU", "Heir").get("canonicalName"));
    assertTrue(rows.contains(properties(outer.sid(), path + "/Unrelated/By group")));

    reset();
    handler.GetObjectsWithPermission(connection(), tree.dn(), list(), ANY, "false", null, null, listener, null, errors);
    assertEquals(rows, listener.rows());
  }

  @Test
  void listsEachTrusteeOfAnObjectOnce() {
    protect(ou, ace(ALLOW, 0, 0x10, ann.sid()), ace(ALLOW, 0, FULL_CONTROL, admins), ace(ALLOW, 0, 0x20, ann.sid()),
        ace(ALLOW, 0, 0x10, "S-1-5-18"), ace(ALLOW, 0, 0x10, "S-1-5-21-1-2-3-4"), ace(AUDIT, 0, 0x10, outer.sid()));

    handler.GetUsersWithPermission(connection(), 17, listener, errors, ou.dn());

    List<Properties> rows = listener.rows();
    assertEquals(
        properties("name", list("Ann"), "objectClass", ann.getAll("objectClass"), "distinguishedName", list(ann.dn())),
        rows.get(0));
    assertEquals("Domain Admins", value(rows.get(1), "name"));
    assertTrue(value(rows.get(2), "distinguishedName").contains("CN=WellKnown Security Principals,"));
    assertEquals(list(new Properties()), rows.subList(3, rows.size()));
  }

  @Test
  void findsObjectsThatInheritNothingAndResolvesTheirReferences() {
    AdObject boss = ou.user("Boss", "mail", "boss@example.test");
    AdObject bob = ou.ou("Open").user("Bob", "manager", boss, "altRecipient", boss);
    AdObject team = ou.group("Team").addMembers(bob);
    protect(bob, ace(ALLOW, 0, FULL_CONTROL, admins));
    protect(ou, ace(ALLOW, 0x02, FULL_CONTROL, admins));

    handler.GetNonInheritableobjects(connection(), ou.dn(),
        list("NAME", "memberOf", "manager", "altRecipient", "PRIMARYgroupID", "title"), listener, errors);

    Properties group =
        properties("distinguishedName", team.dn(), "cn", "Team", "objectGUID", team.guid(), "objectSID", team.sid());
    assertEquals(properties("NAME", list("Bob"), "memberOf", list(group), "manager", list("Boss"), "altRecipient",
                     list("Boss"), "ForwardToMail", list("boss@example.test"), "PRIMARYgroupID", list("Domain Users")),
        listener.onlyRow());
  }

  @Test
  @Tag("linux")
  void rowHoldsAllMembersOfALargeGroup() {
    AdObject team = ou.group("Team");
    for (int i = 0; i < 7; i++) {
      team.addMembers(ou.contact("Member " + i));
    }
    protect(team, ace(ALLOW, 0, FULL_CONTROL, admins));

    try (StrictFront front = StrictFront.start().valueLimit(5)) {
      handler.GetNonInheritableobjects(front.connection(), ou.dn(), list("member"), listener, errors);
    }
    assertEquals(7, values(listener.onlyRow(), "member").size());
  }

  @Test
  void findsComputersAtAnyDepth() {
    handler.GetServersWithPermission(
        connection(), tree.dn(), list("name"), listener.excludeChildOu(), errors, ann.sid());
    listener.assertColumn("name", "By group");
  }

  @Test
  void skipsAnObjectWhoseDaclIsWithheld() {
    grant(ou.ou("Secret"), ace(DENY, 0, 0x20000, ann.sid())).ou("Below");

    handler.GetObjectsWithFullPermission(connection().as(ann), ou.dn(), list("name"), listener, admins, errors);

    listener.assertColumn("name", "Below");
    log.assertContains("Failed in getting nTSecurityDescriptor");
  }

  @Test
  void onlySomeSearchesReportAMissingBase() {
    String missing = ou.child("Nobody").dn();
    handler.GetUsersWithFullControl(connection(), missing, listener, errors);
    handler.GetUsersWithPermission(connection(), null, listener, errors, missing);
    handler.GetServersWithPermission(connection(), missing, list("name"), listener, errors, admins);
    errors.assertNone();

    handler.GetNonInheritableobjects(connection(), missing, list("name"), listener, errors);
    errors.assertOnly("SEVERE", "80072030", "tirn.reports.native.failure.authentication");
    assertEquals(list(), listener.rows());
  }

  @Test
  @Tag("linux")
  void unreadableBaseIsReported() {
    try (StrictFront front = StrictFront.start()) {
      front.fail(1, request -> request.dn().equals(ou.dn()), 16);
      handler.GetUsersWithPermission(front.connection(), null, listener, errors, ou.dn());
    }
    errors.assertOnly("SEVERE", "8007200a", "tirn.reports.native.failure.no_view_permission");
  }

  /** The names of the objects in the tree on which Ann has the permission. */
  private List<String> search(Properties connection, String permission, String checksBase, Properties objectTypes) {
    reset();
    handler.GetObjectsWithPermission(
        connection, tree.dn(), list("name"), permission, checksBase, objectTypes, null, listener, ann.sid(), errors);
    errors.assertNone();
    return listener.column("name");
  }
}
