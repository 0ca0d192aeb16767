package natives.groups;

import static java.util.stream.Collectors.toList;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNull;
import static org.junit.jupiter.api.Assertions.assertTrue;
import static support.Values.assertHolds;
import static support.Values.column;
import static support.Values.list;
import static support.Values.row;
import static support.Values.value;

import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.Properties;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.Test;
import support.AdObject;
import support.Hosts;
import support.NativeTest;
import support.StrictFront;

@Tag("windows")
class GroupReportsTest extends NativeTest {
  private static final int SECURITY = 0x80000000, GLOBAL = 2, LOCAL = 4, UNIVERSAL = 8;
  private static final ArrayList<String> ATTRIBUTES =
      list("cn", "distinguishedName", "groupType", "objectSID", "member", "managedBy");

  private AdObject ann;

  /** Big has five members and is Pat's primary group, Medium has four, Small one and Primary only an implied one. */
  @BeforeAll
  void makeGroups() {
    ann = sharedOu.user("Ann");
    AdObject[] others = {sharedOu.contact("C1"), sharedOu.contact("C2"), sharedOu.contact("C3")};
    AdObject big = sharedOu.group("Big", "managedBy", ann).addMembers(others).addMembers(ann, sharedOu.contact("C4"));
    sharedOu.computer("Pat").setPrimaryGroup(big);
    sharedOu.group("Medium", "groupType", SECURITY | UNIVERSAL).addMembers(others).addMembers(ann);
    sharedOu.group("Small", "groupType", GLOBAL).addMembers(ann);
    sharedOu.computer("Kim").setPrimaryGroup(sharedOu.group("Primary"));
    sharedOu.group("Empty/Local", "groupType", LOCAL);
    sharedOu.ou("Below").group("Deep", "groupType", SECURITY | LOCAL);
  }

  @Test
  void eachReportSelectsItsGroups() {
    String base = sharedOu.dn();
    handler.GetAllGroups(connection(), base, ATTRIBUTES, false, listener, errors);
    assertGroups("Big", "Medium", "Small", "Primary", "Empty/Local", "Deep");
    handler.GetManagedGroups(connection(), base, ATTRIBUTES, listener, errors);
    assertGroups("Big");
    handler.GetUnManagedGroups(connection(), base, ATTRIBUTES, listener, errors);
    assertGroups("Medium", "Small", "Primary", "Empty/Local", "Deep");
    handler.GetRecentlyCreatedGroups(connection(), base, ATTRIBUTES, listener, "(&(objectClass=group)(cn=S*))", errors);
    assertGroups("Small");
    handler.GetRecentlyModifiedGroups(connection(), base, ATTRIBUTES, listener, "(cn=Medium)", errors);
    assertGroups("Medium");
    handler.GetEmptyGroups(connection(), base, ATTRIBUTES, listener, errors);
    assertGroups("Empty/Local", "Deep");
    handler.GetEmptyGroups(connection(), base, list("cn", "distinguishedName"), listener.excludeChildOu(), errors);
    assertGroups("Empty/Local");
    handler.GetSecurityGroups(connection(), base, ATTRIBUTES, false, listener, errors);
    assertGroups("Big", "Medium", "Primary", "Deep");
    handler.GetDistributionGroups(connection(), base, ATTRIBUTES, false, listener, errors);
    assertGroups("Small", "Empty/Local");
    handler.GetDistributionGroups(connection(), base, list("cn"), false, listener, errors);
    assertGroups();
  }

  @Test
  void selectsByTypeAndScope() {
    String[][] cases = {{"security", "universal", "Medium"}, {"Security", "Global", "Big Primary"},
        {"Security", "other", "Deep"}, {"other", "GLOBAL", "Small"}, {"Distribution", "Domain Local", "Empty/Local"}};
    for (String[] row : cases) {
      handler.GetScopeBasedGroups(connection(), sharedOu.dn(), ATTRIBUTES, listener, row[0], row[1], errors);
      assertGroups((Object[]) row[2].split(" "));
    }
  }

  @Test
  void rowsResolveMembersAndAddThoseByPrimaryGroup() {
    handler.GetSecurityGroups(connection(), sharedOu.dn(), ATTRIBUTES, false, listener, errors);

    assertHolds(names(listener.row("cn", "Big"), "member"), "Ann", "C1", "C2", "C3", "C4", "Pat");
    assertHolds(names(listener.row("cn", "Big"), "managedBy"), "Ann");
    assertHolds(names(listener.row("cn", "Primary"), "member"), "Kim");
  }

  @Test
  @Tag("linux")
  void aLargeGroupHasItsFirstRangeOrAllMembersOnce() {
    try (StrictFront front = StrictFront.start().valueLimit(2)) {
      handler.GetSecurityGroups(front.connection(), sharedOu.dn(), ATTRIBUTES, false, listener, errors);
      assertEquals(3, names(listener.row("cn", "Big"), "member").size());

      reset();
      handler.GetSecurityGroups(front.connection(), sharedOu.dn(), ATTRIBUTES, true, listener, errors);
      handler.GetAllGroups(front.connection(), sharedOu.dn(), ATTRIBUTES, true, listener, errors);
      List<Properties> rows = new ArrayList<>(listener.rows());
      rows.removeIf(row -> !value(row, "cn").equals("Big"));
      assertEquals(2, rows.size());
      rows.forEach(row -> assertHolds(names(row, "member"), "Ann", "C1", "C2", "C3", "C4", "Pat"));

      reset();
      front.fail(1, request -> request.dn().startsWith("<SID="), 51);
      handler.GetSecurityGroups(front.connection(), sharedOu.child("Big").dn(), ATTRIBUTES, true, listener, errors);
      assertHolds(names(listener.onlyRow(), "member"), "Pat");
    }
  }

  @Test
  @Tag("linux")
  void aLargeDistributionGroupHasAllItsMembersWhenAsked() {
    AdObject list = ou.group("List", "groupType", UNIVERSAL);
    for (int i = 0; i < 5; i++) {
      list.addMembers(ou.contact("M" + i));
    }
    try (StrictFront front = StrictFront.start().valueLimit(2)) {
      handler.GetDistributionGroups(front.connection(), ou.dn(), ATTRIBUTES, false, listener, errors);
      assertEquals(2, names(listener.onlyRow(), "member").size());

      reset();
      handler.GetDistributionGroups(front.connection(), ou.dn(), ATTRIBUTES, true, listener, errors);
      assertHolds(names(listener.onlyRow(), "member"), "M0", "M1", "M2", "M3", "M4");
    }
    errors.assertNone();
  }

  @Test
  @Tag("linux")
  void aGroupWhoseLastCheckBreaksOffIsNotEmpty() {
    ou.group("Empty");
    try (StrictFront front = StrictFront.start()) {
      front.dropPagingControl(1, request -> request.filter().contains("(PrimaryGroupID="));
      handler.GetEmptyGroups(front.connection(), ou.dn(), list("cn", "distinguishedName"), listener, errors);
      assertTrue(front.faultsStruck());
    }
    assertEquals(List.of(), listener.rows());
  }

  @Test
  @Tag("linux")
  void ranksGroupsByAllRangesOfTheirMembers() {
    try (StrictFront front = StrictFront.start().valueLimit(1)) {
      Map<Integer, List<String>> cases = Map.of(-1, List.of(), 0, List.of(), 1, List.of("Big"), 2,
          List.of("Big", "Medium"), 9, List.of("Big", "Medium", "Small"));
      cases.forEach((count, expected) -> {
        List<?> rows = handler.GetTopBigGroups(front.connection(), sharedOu.dn(), count, ATTRIBUTES, listener, errors);
        assertEquals(expected, column(rows, "cn"));
        rows.forEach(row -> assertNull(((Properties) row).get("member")));
      });
    }
    errors.assertNone();
  }

  @Test
  void listsTheDomainsGroupsByNameWithTheirCanonicalNames() {
    List<?> rows = handler.GetGroups(connection(), list("name", "distinguishedName"), errors);

    List<String> names = column(rows, "name");
    names.retainAll(List.of("Small", "Domain Users", "Big", "Administrators"));
    assertEquals(
        List.of("Administrators", "Big", "Domain Users", "Small"), names.stream().distinct().collect(toList()));
    Properties users = row(rows, "name", "Domain Users");
    assertEquals(List.of("example.test/Users/Domain Users"), users.get("FQDN"));
    assertHolds(users.keySet(), "name", "distinguishedName", "FQDN");
  }

  @Test
  void failuresGiveAnEntryAndEachListItsOwnResult() {
    String missing = ou.child("OU", "Missing").dn();
    assertNull(handler.GetTopBigGroups(connection(), missing, 3, ATTRIBUTES, listener, errors));
    errors.assertOnly("SEVERE", "80072030", "tirn.reports.native.failure.authentication");

    Properties unreachable = connection().controllers(Hosts.REFUSING);
    assertNull(handler.GetTopBigGroups(unreachable, ou.dn(), 3, ATTRIBUTES, listener, errors));
    assertEquals(List.of(), handler.GetGroups(unreachable, ATTRIBUTES, errors));
  }

  @Test
  void aDeletedObjectOfAnotherClassGivesAnEmptyRow() {
    String account = unique("gone");
    ou.group("Group", "sAMAccountName", account + "g").delete();
    ou.user("User", "sAMAccountName", account + "u").delete();

    handler.GetRecentlyDeletedGroups(
        connection(), "(sAMAccountName=" + account + "*)", list("sAMAccountName", "objectClass"), listener, errors);

    assertEquals(2, listener.rows().size());
    listener.row("sAMAccountName", account + "g");
    assertTrue(listener.rows().contains(new Properties()));
  }

  @Test
  void findsTheGroupsAboveAnObjectAndAboveItsPrimaryGroup() {
    AdObject user = ou.user("Lee (a/b*)");
    AdObject inner = ou.group("Inner").addMembers(user);
    AdObject outer = ou.group("Outer").addMembers(inner);
    AdObject primary = ou.group("Main").addMembers(outer);
    inner.addMembers(outer);
    user.setPrimaryGroup(primary);
    AdObject other = ou.computer("Other").setPrimaryGroup(ou.group("Own"));
    ou.group("Above").addMembers(ou.child("Own"));

    assertEquals(List.of("Inner", "Outer", "Main", "Main"), groupsAbove(user, false));
    log.assertContains("----------Recursion occurs---------");
    assertEquals(List.of("Inner", "Main"), groupsAbove(user, true));
    assertEquals(List.of("Own", "Above"), groupsAbove(other, false));
    assertEquals(List.of("Own"), groupsAbove(other, true));
    assertEquals(List.of("Outer"), groupsAbove(inner, true));
    log.assertContains("PrimaryGroupDN is NULL");

    reset();
    handler.GetNestedGroups(connection(), ou.dn(), ATTRIBUTES, listener.stopAfter(1), user.dn(), errors, false);
    assertGroups("Inner");
  }

  private List<String> groupsAbove(AdObject object, boolean directOnly) {
    reset();
    handler.GetNestedGroups(connection(), ou.dn(), ATTRIBUTES, listener, object.dn(), errors, directOnly);
    errors.assertNone();
    return listener.column("cn");
  }

  private void assertGroups(Object... names) {
    errors.assertNone();
    listener.assertColumn("cn", names);
    reset();
  }

  private static List<String> names(Properties row, String key) {
    return column((List<?>) row.get(key), "cn");
  }
}
