package natives.reports;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static support.Values.assertHolds;
import static support.Values.column;
import static support.Values.list;
import static support.Values.value;

import java.util.ArrayList;
import java.util.List;
import java.util.Properties;
import java.util.Set;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.Test;
import support.AdObject;

/** The user reports by group type and by SID. MembershipTest has those on the members of given groups. */
@Tag("windows")
class UserGroupReportsTest extends UserListing {
  private static final int GLOBAL = 0x2, DOMAIN_LOCAL = 0x4, UNIVERSAL = 0x8, SECURITY = 0x80000000;
  private static final ArrayList<String> NAMES = list("cn", "objectClass", "distinguishedName", "groupType");

  private AdObject inner;
  private AdObject outsider;

  @BeforeAll
  void hireTheCast() {
    inner = sharedOu.ou("Branch")
                .group("Inner (*)", "groupType", SECURITY | GLOBAL)
                .addMembers(sharedOu.user("Nested"), sharedOu.computer("Machine"));
    sharedOu.user("Primary").setPrimaryGroup(inner);
    sharedOu.group("Outer", "groupType", SECURITY | DOMAIN_LOCAL)
        .addMembers(inner, sharedOu.user("Direct"), sharedOu.contact("Contact"));
    AdObject mailing = sharedOu.group("Mailing", "groupType", UNIVERSAL).addMembers(sharedOu.user("Reader"));
    outsider = sharedOu.user("Outsider", "altRecipient", mailing);
  }

  @Test
  void aUserComesOnceForEachGroupOfTheType() {
    handler.GetUsersWithSecurityGroups(connection(), sharedOu.dn(), NAMES, listener, errors);
    assertListed("Direct", "Nested", "Primary", "Nested", "Primary");
    handler.GetUsersWithDistributionGroups(connection(), sharedOu.dn(), NAMES, listener, errors);
    assertListed("Reader");

    assertScoped("security", "GLOBAL", "Nested", "Primary");
    assertScoped("Security", "", "Direct", "Nested", "Primary");
    assertScoped("Security", "Universal");
    assertScoped("Distribution", "Universal", "Reader");

    handler.GetUsersWithScopeBasedGroups(
        connection(), sharedOu.dn(), NAMES, listener.excludeChildOu(), "Security", "Global", errors);
    assertListed("Nested", "Primary");
  }

  @Test
  void noRowFollowsOnceTheListenerIsComplete() {
    for (int wanted = 0; wanted < 5; wanted++) {
      handler.GetUsersWithSecurityGroups(connection(), sharedOu.dn(), NAMES, listener.stopAfter(wanted), errors);
      assertEquals(wanted, listener.rows().size());
      reset();
    }
  }

  @Test
  void aMissingContainerIsNoEmptyReport() {
    handler.GetUsersWithSecurityGroups(connection(), nowhere(), NAMES, listener, errors);
    assertMissingContainerReported();
    handler.GetUsersWithDistributionGroups(connection(), nowhere(), NAMES, listener, errors);
    assertMissingContainerReported();
    handler.GetUsersWithScopeBasedGroups(connection(), nowhere(), NAMES, listener, "Security", "Global", errors);
    assertMissingContainerReported();
  }

  @Test
  void sidsGiveTheirUsersAndPerhapsTheirGroupsUsers() {
    ArrayList<String> sids =
        list("no SID", "S-1-5-21-1-2-3-4", outsider.sid(), sharedOu.child("Machine").sid(), inner.sid());

    handler.getGroupUsersCrossForest(connection(), sids, NAMES, "false", listener, errors);
    log.assertContains("ConvertStringSidToSid no SID", "crossforest object S-1-5-21-1-2-3-4", "1." + inner.dn());
    assertListed("Outsider", "Nested", "Primary");
    handler.getGroupUsersCrossForest(connection(), sids, NAMES, "true", listener, errors);
    assertListed("Outsider");
    handler.getGroupUsersCrossForest(connection(), null, NAMES, "false", listener, errors);
    assertListed();
  }

  @Test
  void theRowOfAUserBySidHasItsReferencesResolved() {
    ArrayList<String> names = list("memberOf", "primaryGroupID", "altRecipient");
    handler.getGroupUsersCrossForest(connection(), list(outsider.sid()), names, "true", listener, errors);

    Properties row = listener.onlyRow();
    assertEquals(Set.copyOf(names), row.keySet());
    assertEquals("Domain Users", value(row, "primaryGroupID"));
    assertEquals("Mailing", value(row, "altRecipient"));
    assertHolds(column((List<?>) row.get("memberOf"), "cn"), "Domain Users");
  }

  private void assertScoped(String type, String scope, Object... names) {
    handler.GetUsersWithScopeBasedGroups(connection(), sharedOu.dn(), NAMES, listener, type, scope, errors);
    assertListed(names);
  }
}
