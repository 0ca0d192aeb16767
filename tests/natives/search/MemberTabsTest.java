package natives.search;

import static org.junit.jupiter.api.Assertions.*;
import static support.Values.*;

import java.util.List;
import java.util.Map;
import java.util.Properties;
import java.util.stream.Stream;
import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.Test;
import support.AdObject;
import support.NativeTest;
import support.StrictFront;

/** The three member lists of a group's property pages. */
@Tag("windows")
class MemberTabsTest extends NativeTest {
  private static final String NESTED = "NestedMembersSID";

  private List<String> members(Properties connection, AdObject group, String tab) {
    return values(handler.GetGroupObjectWithSID(connection, group.sid(), list(tab), errors).get(tab), "MemberList");
  }

  private static Object[] sids(AdObject... objects) {
    return Stream.of(objects).map(AdObject::sid).toArray();
  }

  @Test
  void listsDirectNestedAndPrimaryMembers() {
    AdObject ann = ou.user("Lee, Ann/1");
    AdObject bob = ou.user("Bob");
    AdObject inner = ou.group("Inner").addMembers(ann, bob);
    AdObject outer = ou.group("Outer").addMembers(ann, inner, ou.contact("Cy"));
    AdObject innerPrimary = ou.user("Dee").setPrimaryGroup(inner);
    AdObject outerPrimary = ou.user("Ed").setPrimaryGroup(outer);

    assertHolds(members(connection(), outer, "Members"), "Lee, Ann/1", "Inner", "Cy", "Ed");
    assertHolds(members(connection(), outer, "MembersSID"), sids(ann, inner, outerPrimary));
    assertHolds(members(connection(), outer, NESTED), sids(ann, ann, bob, innerPrimary, outerPrimary));
    // To a session on another naming context these are foreign groups, whose numbers say nothing of its accounts.
    Properties elsewhere = connection().with("DEFAULT_NAMING_CONTEXT", ou.dn());
    assertHolds(members(elsewhere, outer, NESTED), sids(ann, ann, bob));
  }

  @Test
  void repeatsASharedGroupAndEndsInACircle() {
    AdObject ann = ou.user("Ann");
    AdObject bob = ou.user("Bob");
    AdObject shared = ou.group("Shared").addMembers(ann);
    AdObject top =
        ou.group("Top").addMembers(ou.group("Left").addMembers(shared), ou.group("Right").addMembers(shared), bob);
    assertHolds(members(connection(), top, NESTED), sids(ann, ann, bob));

    shared.addMembers(top);
    assertHolds(members(connection(), top, NESTED), sids(ann, bob));
  }

  @Test
  void anEmptyGroupHasEmptyListsAndABadSidNoTabs() {
    AdObject empty = ou.group("Empty");
    for (String tab : List.of("Members", "MembersSID", NESTED)) {
      assertEquals(List.of(), members(connection(), empty, tab));
    }
    assertEquals(Map.of(), handler.GetGroupObjectWithSID(connection(), "no SID", list(NESTED), errors));
    errors.assertNone();
  }

  @Test
  @Tag("linux")
  void listsALargeGroupWholeOrNotAtAll() {
    AdObject[] users = Stream.of("A", "B", "C", "D", "E").map(ou::user).toArray(AdObject[] ::new);
    AdObject group = ou.group("Large").addMembers(users);
    try (StrictFront front = StrictFront.start().valueLimit(2)) {
      assertHolds(members(front.connection(), group, NESTED), sids(users));

      front.fail(1, request -> request.attributes().contains("member;range=4-*"), 51);
      assertEquals(Map.of(NESTED, Map.of()),
          handler.GetGroupObjectWithSID(front.connection(), group.sid(), list(NESTED), errors));
      log.assertContains("Unable to get members :: 8007200e");
    }
  }
}
