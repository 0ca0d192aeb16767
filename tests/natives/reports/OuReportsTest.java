package natives.reports;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertTrue;
import static support.Values.column;
import static support.Values.list;
import static support.Values.row;
import static support.Values.value;

import java.util.ArrayList;
import java.util.List;
import java.util.function.Predicate;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.Test;
import support.AdObject;
import support.LdapRequest;
import support.StrictFront;

@Tag("windows")
class OuReportsTest extends ReportCases {
  private AdObject ann;
  private AdObject mixed;

  @BeforeAll
  void makeOus() {
    AdObject users = sharedOu.ou("Users/All", "gPOptions", 0, "gPLink", " ");
    ann = users.user("Ann");
    users.user("Bob");
    sharedOu.ou("Computers", "gPOptions", 1).computer("PC");
    mixed = sharedOu.ou("Mixed", "managedBy", ann, "gPLink", "[LDAP://" + ann.dn() + ";0]");
    mixed.user("Cy");
    mixed.contact("Guest");
    sharedOu.ou("Parent").ou("Empty");
  }

  @Test
  void eachReportSelectsItsOusFromTheWholeSubtree() {
    listener.excludeChildOu();
    assertLists(handler::GetAllOUs, sharedOu.name(), "Users/All", "Computers", "Mixed", "Parent", "Empty");
    assertLists(groupPolicy::GetGPOLinkedOUs, "Mixed");
    assertLists(groupPolicy::GetGPOBlockedInheritanceOUs, "Computers");
    assertLists(handler::GetEmptyOUs, "Empty");
    assertLists(handler::GetUserObjectsOU, "Users/All");
    assertLists(handler::GetComputerObjectsOU, "Computers");
    handler.GetRecentlyCreatedOUs(connection(), sharedOu.dn(), ATTRIBUTES, listener, "(ou=P*)", errors);
    assertListed("Parent");
    handler.GetRecentlyModifiedOUs(connection(), sharedOu.dn(), ATTRIBUTES, listener, "(ou=E*)", errors);
    assertListed("Empty");
  }

  @Test
  void theManagerIsResolved() {
    handler.GetAllOUs(connection(), mixed.dn(), list("managedBy"), listener, errors);

    assertEquals(ann.guid(), value(((List<?>) listener.onlyRow().get("managedBy")).get(0), "objectGUID"));
  }

  @Test
  void childrenAreLookedAtOnlyThroughARequestedDn() {
    for (Report report : List.<Report>of(handler::GetEmptyOUs, handler::GetUserObjectsOU)) {
      report.run(connection(), sharedOu.dn(), list("name"), listener, errors);
      assertListed();
    }
  }

  @Test
  void listsTheContainersOfTheDomain() {
    ArrayList<?> all = handler.GetOUs(connection(), errors);

    assertEquals(mixed.guid(), value(row(all, "distinguishedName", mixed.dn()), "objectGUID"));
    assertTrue(column(all, "name").containsAll(List.of("Builtin", "Users", "Empty")));
    assertFalse(column(all, "name").contains("Ann"));
  }

  @Test
  @Tag("linux")
  void anOuThatCannotBeInspectedIsLeftOut() {
    Predicate<LdapRequest> opening = request -> request.dn().equals(mixed.dn()) && request.isBaseRead();
    Predicate<LdapRequest> below = request -> request.dn().equals(mixed.dn()) && !request.isBaseRead();
    try (StrictFront front = StrictFront.start()) {
      for (Predicate<LdapRequest> failing : List.of(opening, below)) {
        handler.GetEmptyOUs(front.fail(1, failing, 53).connection(), sharedOu.dn(), ATTRIBUTES, listener, errors);
        log.assertContains("in checkForChildObject and the error code is : 80072035");
        assertListed("Empty");
      }

      handler.GetUserObjectsOU(front.fail(1, opening, 53).connection(), sharedOu.dn(), ATTRIBUTES, listener, errors);
      assertListed("Users/All");
      handler.GetUserObjectsOU(front.fail(2, below, 53).connection(), sharedOu.dn(), ATTRIBUTES, listener, errors);
      assertListed("Users/All");
      assertTrue(front.faultsStruck());
    }
  }

  /** A controller forgets a paged search after ten others on its connection. */
  @Test
  @Tag("linux")
  void searchesBelowEachOuDoNotCutOffTheLaterPages() {
    String[] names = new String[40];
    for (int i = 0; i < names.length; i++) {
      names[i] = "Site" + i;
      ou.ou(names[i]).user("User");
    }

    try (StrictFront front = StrictFront.start().pageLimit(12)) {
      handler.GetUserObjectsOU(front.connection(), ou.dn(), ATTRIBUTES, listener, errors);
      assertEquals(3, front.count(LdapRequest::isLaterPage));
      assertEquals(1, front.connections());
    }
    assertListed(names);
  }
}
