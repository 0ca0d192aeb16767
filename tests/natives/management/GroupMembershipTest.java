package natives.management;

import static natives.management.Specs.hex;
import static natives.management.Specs.text;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNull;
import static org.junit.jupiter.api.Assertions.assertTrue;
import static support.Controller.DC1;
import static support.Controller.PARTNER;
import static support.TestDomain.unique;
import static support.Values.assertHolds;
import static support.Values.list;
import static support.Values.properties;

import java.util.ArrayList;
import java.util.List;
import java.util.Properties;
import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.Test;
import support.AdObject;
import support.NativeTest;

/** The groups that a group is in, and members that are named by DN or SID. */
@Tag("windows")
class GroupMembershipTest extends NativeTest {
  private static final String WARNING = "tirn.user_mgmt.native.warning.";
  private static final String UNKNOWN_SID = "S-1-5-21-1-2-3-4";
  private static final int DOMAIN_LOCAL = 0x80000004;

  private long modify(AdObject group, ArrayList<?> attributes, ArrayList<?> groups, Properties options) {
    return management.ModifyGroup(connection(), group.sid(), attributes, groups, options, errors);
  }

  @Test
  void optionsTakeThePlaceOfTheGroupList() {
    AdObject team = ou.group("Team");
    String a = ou.group("A").dn(), b = ou.group("B").dn(), c = ou.group("C").dn();

    assertEquals(0, modify(team, list(text("description", "New")), list(a, b), null));
    assertEquals("New", team.get("description"));
    assertEquals(0, modify(team, null, list(a), properties("removeFromGroup", list(a), "addToGroup", list(c))));
    assertHolds(team.getAll("memberOf"), b, c);
    assertEquals(0,
        modify(
            team, null, null, properties("isRemoveAll", "false", "removeFromGroup", list(b), "addToGroup", list(a))));
    assertEquals(List.of(a), team.getAll("memberOf"));
    errors.assertNone();
  }

  @Test
  void aFailedStepEndsTheChangeOfAGroup() {
    AdObject team = ou.group("Team");
    ArrayList<?> other = list(ou.group("Other").dn());

    assertTrue(modify(team, list(text("noSuchAttribute", "x")), other, null) < 0);
    assertTrue(modify(team, null, null, properties("removeFromGroup", other, "addToGroup", other)) < 0);
    assertEquals(List.of("SEVERE", "WARNING"), errors.severities());
    assertNull(team.get("memberOf"));

    reset();
    assertEquals("80072030", hex(management.ModifyGroup(connection(), UNKNOWN_SID, null, other, null, errors)));
    assertEquals(UNKNOWN_SID,
        errors.assertOnly("SEVERE", "80072030", "tirn.group_mgmt.native.failure.no_such_group_matched").name);
  }

  @Test
  void writesEveryMemberToEveryGroupThatCanBeOpened() {
    AdObject a = ou.group("A"), b = ou.group("B");
    String ann = ou.user("Ann").dn(), slashed = ou.contact("In/Out").dn();

    assertEquals(0,
        management.ModifyGroupsWithUserDNList(
            connection(), list(a.sid(), UNKNOWN_SID, b.sid()), list(ann, slashed), false, errors));
    assertEquals(UNKNOWN_SID, errors.assertOnly("WARNING", "80072030", WARNING + "access_group").name);
    assertHolds(a.getAll("member"), ann, slashed);

    reset();
    assertEquals(
        0, management.ModifyGroupsWithUserDNList(connection(), list(b.sid()), list(a.dn(), slashed), true, errors));
    assertEquals(List.of(WARNING + "remove_user_to_group"), errors.keys());
    assertEquals(a.dn(), errors.only().name);
    assertEquals(List.of(ann), b.getAll("member"));
  }

  @Test
  void theResultIsThatOfTheLastBindOrMemberWrite() {
    String ann = ou.user("Ann").dn();
    // The groups named, whether Ann is a member of A first, the write, the result, and whether she is one after.
    Object[][] cases = {{"A", UNKNOWN_SID, false, "add", "80072030", true},
        {UNKNOWN_SID, "A", true, "remove", "0", false}, {UNKNOWN_SID, UNKNOWN_SID, false, "add", "80072030", false},
        // The first removal takes her out, and the second, which finds her gone, gives the result.
        {"A", "A", true, "remove", "80072035", false}};
    for (int i = 0; i < cases.length; i++) {
      Object[] row = cases[i];
      reset();
      AdObject a = ou.group("A" + i);
      if ((boolean) row[2])
        a.addMembers(ou.child("Ann"));
      String first = row[0].equals("A") ? a.sid() : (String) row[0];
      String second = row[1].equals("A") ? a.sid() : (String) row[1];
      long result = management.ModifyGroupsWithUserDNList(
          connection(), list(first, second), list(ann), row[3].equals("remove"), errors);
      assertEquals(row[4], hex(result), "row " + i);
      assertEquals((boolean) row[5] ? List.of(ann) : List.of(), a.getAll("member"), "row " + i);
    }
  }

  @Test
  void removingAnEmptyOrMalformedMemberRemovesNobody() {
    AdObject group = ou.group("Group"), ann = ou.user("Ann");
    group.addMembers(ann);
    management.ModifyGroupsWithUserDNList(connection(), list(group.sid()), list(""), true, errors);
    handler.AddCrossForestMembers(connection(), group.dn(), list("no SID"), true, errors);
    assertEquals(List.of(ann.dn()), group.getAll("member"));
    assertEquals(List.of("WARNING", "WARNING"), errors.severities());
  }

  @Test
  void writesMembersBySidAndGoesOnAfterAMalformedOne() {
    AdObject group = ou.group("Group"), ann = ou.user("Ann");
    assertEquals(0, handler.AddCrossForestMembers(connection(), group.dn(), list("no SID", ann.sid()), false, errors));
    assertEquals(List.of(WARNING + "add_user_to_group"), errors.keys());
    assertEquals(group.dn(), errors.only().name);
    assertEquals(List.of(ann.dn()), group.getAll("member"));
  }

  @Test
  @Tag("linux")
  void aMemberOfTheOtherForestBecomesAForeignPrincipalAndCanBeRemoved() {
    String sid = PARTNER.root().user(unique("Pat")).sid();
    List<String> principal = List.of("CN=" + sid + ",CN=ForeignSecurityPrincipals," + DC1.baseDn);
    AdObject a = ou.group("A/B", "groupType", DOMAIN_LOCAL), b = ou.group("B", "groupType", DOMAIN_LOCAL);
    String missing = ou.child("Missing").dn();

    assertEquals(0, handler.AddCrossForestMembers(connection(), a.dn(), list(sid), false, errors));
    assertEquals(principal, a.getAll("member"));
    assertEquals(0, handler.AddToCrossForestGroups(connection(), sid, list(missing, b.dn()), errors));
    assertEquals(0, handler.AddCrossForestMembers(connection(), a.dn(), list(sid), true, errors));

    assertEquals(missing, errors.assertOnly("WARNING", "80072030", WARNING + "access_group").name);
    assertNull(a.get("member"));
    assertEquals(principal, b.getAll("member"));
  }
}
