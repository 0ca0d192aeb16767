package natives.groups;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static support.Values.assertHolds;
import static support.Values.column;
import static support.Values.list;
import static support.Values.properties;

import java.util.ArrayList;
import java.util.List;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.Test;
import support.AdObject;
import support.NativeTest;
import support.StrictFront;

/** The expansion of a group by searches, through the user reports that offer it. */
@Tag("windows")
class MembershipTest extends NativeTest {
  private static final ArrayList<String> ATTRIBUTES = list("cn", "objectClass", "distinguishedName");

  private AdObject top;
  private AdObject nested;

  @BeforeAll
  void makeGroups() {
    nested =
        sharedOu.group("Nested (a/b)")
            .addMembers(sharedOu.user("Bob"), sharedOu.contact("Contact"), sharedOu.create("inetOrgPerson", "Ivy"));
    top = sharedOu.group("Top").addMembers(sharedOu.user("Ann"), nested);
    nested.addMembers(top);
    sharedOu.computer("Desk").setPrimaryGroup(top);
    sharedOu.user("Pat").setPrimaryGroup(nested);
    sharedOu.user("Outsider");
  }

  @Test
  void theTypeAndTheDirectOnlyFlagSelectTheMembers() {
    // A user's last class may be its subclass inetOrgPerson, which counts as a user but not among all members.
    String[][] cases = {{"False", "users", "Ann,Bob,Ivy,Pat"}, {"false", "All", "Ann,Desk,Bob,Contact,Pat"},
        {"false", "Groups", "Nested (a/b),Top"}, {"true", "All", "Ann,Desk"}, {"other", "Groups", "Nested (a/b)"}};
    for (String[] row : cases) {
      reset();
      handler.GetGroupBasedUsers(connection(), sharedOu.dn(), top.dn(), ATTRIBUTES, row[0], row[1], listener, errors);
      errors.assertNone();
      listener.assertColumn("cn", (Object[]) row[2].split(","));
    }
  }

  @Test
  void groupBasedMembersAreTheUsersContactsAndComputersAtEveryLevel() {
    AdObject inner = ou.group("Inner").addMembers(ou.computer("Server"), ou.contact("Carl"));
    AdObject team = ou.group("Team").addMembers(ou.user("Uma"), ou.contact("Cleo"), ou.computer("Desk"), inner);

    handler.GetGroupBasedMembers(connection(), ou.dn(), team.dn(), ATTRIBUTES, listener, errors);

    errors.assertNone();
    listener.assertColumn("cn", "Uma", "Cleo", "Desk", "Server", "Carl");
  }

  @Test
  void noRowFollowsCompletionAtAnyLevel() {
    for (int rows = 0; rows < 5; rows++) {
      reset();
      handler.GetGroupBasedMembers(connection(), sharedOu.dn(), top.dn(), ATTRIBUTES, listener.stopAfter(rows), errors);
      assertEquals(rows, listener.rows().size());
    }
  }

  @Test
  void aListOfGroupsIsWalkedOnceAndWithoutThoseThatAreMissing() {
    ArrayList<String> groups = list(top.dn(), ou.child("Missing").dn(), nested.dn());
    handler.GetGroupListBasedUsers(connection(), sharedOu.dn(), groups, ATTRIBUTES, "false", "Users", listener, errors);

    listener.assertColumn("cn", "Ann", "Bob", "Ivy", "Pat");
    errors.assertOnly("SEVERE", "80072030", "tirn.reports.native.failure.authentication");
  }

  @Test
  @Tag("linux")
  void aForeignPrincipalIsOnlyNamed() {
    AdObject local = ou.group("Local", "groupType", 0x80000004).addMembers(PARTNER.root().user(unique("Guest")));
    handler.GetGroupBasedUsers(connection(), DC1.baseDn, local.dn(), ATTRIBUTES, "true", "unknown", listener, errors);

    assertEquals(
        properties("OTHER_DOMAIN_DN", local.get("member"), "FOREIGN_SECURITY_PRINCIPAL", "TRUE"), listener.onlyRow());
  }

  @Test
  @Tag("linux")
  void memberOfIsWholeAtAnUnusualRangeSize() {
    AdObject user = ou.user("Eve");
    AdObject group = ou.group("A").addMembers(user);
    ou.group("B").addMembers(user);
    ou.group("C").addMembers(user);

    try (StrictFront front = StrictFront.start().valueLimit(2)) {
      handler.GetGroupBasedMembers(front.connection(), ou.dn(), group.dn(),
          list("objectClass", "objectSID", "primaryGroupID", "memberOf"), listener, errors);
    }

    assertHolds(column((List<?>) listener.onlyRow().get("memberOf"), "cn"), "A", "B", "C", "Domain Users");
  }

  /** The trust account of the partner forest has Domain Users as its primary group, and is no user of either report. */
  @Test
  void aTrustAccountIsNoMemberAndNoOutsider() {
    String users = "CN=Users," + DC1.baseDn;
    AdObject trust = DC1.object("CN=PARTNER$," + users);
    assertEquals("513", trust.get("primaryGroupID"));
    assertEquals("805306370", trust.get("sAMAccountType"));
    handler.GetGroupBasedUsers(
        connection(), users, DC1.wellKnown("Domain Users").dn(), ATTRIBUTES, "true", "Users", listener, errors);
    handler.GetUsersNotInGroup(connection(), users, DC1.wellKnown("Domain Guests").dn(), ATTRIBUTES, listener, errors);

    errors.assertNone();
    List<?> names = listener.column("cn");
    assertEquals(2, names.stream().filter("Administrator" ::equals).count());
    assertFalse(names.contains("PARTNER$"), names::toString);
  }

  @Test
  void findsWhoIsOutsideAGroupOrReportsThatItIsMissing() {
    handler.GetUsersNotInGroup(connection(), sharedOu.dn(), top.dn(), ATTRIBUTES, listener, errors);
    handler.GetUsersNotInGroup(connection(), sharedOu.dn(), ou.child("Missing").dn(), ATTRIBUTES, listener, errors);

    listener.assertColumn("cn", "Outsider");
    errors.assertOnly("SEVERE", "80072030", "tirn.reports.native.failure.authentication");
  }
}
