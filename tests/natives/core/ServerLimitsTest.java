package natives.core;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertTrue;
import static support.Values.assertHolds;
import static support.Values.column;
import static support.Values.list;
import static support.Values.values;

import java.util.ArrayList;
import java.util.List;
import java.util.Properties;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.Test;
import support.AdObject;
import support.LdapRequest;
import support.NativeTest;
import support.StrictFront;

/** Results stay whole behind a server that pages, ranges and fails as Windows does. */
class ServerLimitsTest extends NativeTest {
  private static final int USERS = 7;
  private static final int GROUPS = 30;

  private final List<AdObject> users = new ArrayList<>();
  private final List<AdObject> groups = new ArrayList<>();
  private AdObject primaryMember;

  /** Every user is in every group, and one more has the first group as its primary group. */
  @BeforeAll
  void fillTheGroups() {
    for (int i = 0; i < USERS; i++) {
      users.add(sharedOu.user("User" + i));
    }
    for (int i = 0; i < GROUPS; i++) {
      groups.add(sharedOu.group("Group" + i).addMembers(users.toArray(new AdObject[0])));
    }
    primaryMember = sharedOu.computer("Primary");
    primaryMember.setPrimaryGroup(groups.get(0));
  }

  @Test
  void memberOfIsWholeAtAnyRangeSizeAndEachGroupIsReadOnce() {
    for (int rangeSize : new int[] {4, GROUPS - 1, GROUPS}) {
      try (StrictFront front = StrictFront.start().pageLimit(3).valueLimit(rangeSize)) {
        handler.GetUsers(front.connection(), sharedOu.dn(), list("memberOf"), listener, errors);

        assertEquals(USERS, listener.rows().size());
        listener.rows().forEach(row -> assertHolds(dns(row.get("memberOf")), groups.toArray()));
        assertEquals(1, front.count(request -> groups.get(0).dn().equals(request.dn())));
        assertTrue(front.connections() <= 2);
        reset();
      }
    }
  }

  /** The server forgets a paged search after ten later ones on its connection. */
  @Test
  void aPagedReportSurvivesThePagedSearchesOfItsRows() {
    try (StrictFront front = StrictFront.start().pageLimit(12).valueLimit(3)) {
      handler.GetUsersWithFilter(front.connection(), sharedOu.dn(), list("cn", "member", "objectSID"), listener,
          "(objectClass=group)", errors);

      assertEquals(GROUPS, listener.rows().size());
      List<String> members = dns(listener.row("cn", "Group0").get("member"));
      assertEquals(3 + 1, members.size(), "the first range, then the primary member");
      assertEquals(primaryMember.dn(), members.get(3));
      assertTrue(front.connections() <= 4);
    }
  }

  @Test
  void aGroupsMembersCanBeHadWhole() {
    AdObject group = groups.get(0);
    List<AdObject> all = new ArrayList<>(users);
    all.add(primaryMember);
    try (StrictFront front = StrictFront.start().valueLimit(3)) {
      List<?> records = handler.GetMoreMembers(front.connection(), group.sid(), errors);
      assertHolds(dns(records), all.toArray());
      assertEquals("513", column(records, "primaryGroupID").get(0));

      Properties whole = handler.GetObjectPropertiesWithMemberOfDN(
          front.connection(), group.dn(), list("member"), errors, false, true, null);
      assertHolds(values(whole, "member"), all.toArray());
      Properties firstRange = handler.GetObjectProperties(front.connection(), group.dn(), list("member"), errors);
      assertEquals(3 + 1, values(firstRange, "member").size());
    }
  }

  @Test
  void aSearchThatBreaksOffKeepsItsRowsAndSaysSo() {
    try (StrictFront front = StrictFront.start().pageLimit(2).cut(2, LdapRequest::isLaterPage)) {
      handler.GetUsers(front.connection(), sharedOu.dn(), list("cn"), listener, errors);

      assertEquals(4, listener.rows().size());
      log.assertContains("herror in GetMembers of getnextrow 8007203a", "Total ObjectCount:4");
      errors.assertNone();
    }
  }

  /** A server must answer each page with the control; without it, nothing says that the rows are all. */
  @Test
  void aPageWithoutItsControlIsNoLastPage() {
    for (int page = 1; page <= 3; page++) {
      try (StrictFront front = StrictFront.start().pageLimit(3).dropPagingControl(page, LdapRequest::isPaged)) {
        handler.GetUsers(front.connection(), sharedOu.dn(), list("cn"), listener, errors);

        assertTrue(front.faultsStruck());
        int rows = Math.min(3 * page, USERS);
        assertEquals(rows, listener.rows().size());
        log.assertContains("herror in GetMembers of getnextrow 8007203d", "Total ObjectCount:" + rows);
        errors.assertNone();
        reset();
      }
    }
  }

  private static List<String> dns(Object records) {
    return column((List<?>) records, "distinguishedName");
  }
}
