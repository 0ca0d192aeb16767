package natives.grouppolicy;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNull;
import static org.junit.jupiter.api.Assertions.assertTrue;
import static support.DirectoryAce.ALLOW;
import static support.DirectoryAce.ALLOW_OBJECT;
import static support.DirectoryAce.DENY;
import static support.DirectoryAce.FULL_CONTROL;
import static support.DirectoryAce.ace;
import static support.Values.assertHolds;
import static support.Values.column;
import static support.Values.list;
import static support.Values.properties;
import static support.Values.value;
import static support.Values.values;

import java.util.ArrayList;
import java.util.List;
import java.util.Properties;
import java.util.stream.Collectors;
import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.Test;
import support.AdObject;
import support.DirectoryAce;
import support.Machine;
import support.RecordingListener;
import support.StrictFront;

@Tag("windows")
class GpoReportsTest extends GpoFixtures {
  private static final String LINKED = "GPOLinkedObjects";
  private static final String APPLY_GROUP_POLICY = "{EDACFD8F-FFB3-11D1-B41D-00A0C968F939}";
  private static final int READ = 0x20094;

  @Test
  void sortsGposByWhereTheyAreLinked() {
    AdObject everywhere = awkwardGpo("Domain and OUs");
    AdObject ofSite = gpo("Site");
    AdObject unused = awkwardGpo("Unused");
    AdObject child = ou.set("gPLink", link(everywhere, 1)).ou("Child", "gPLink", link(everywhere, 0));
    domain.set("gPLink", link(everywhere, 0));
    site.set("gPLink", link(ofSite, 0));

    groupPolicy.GetDomainLinkedGPOs(connection(), list("DISPLAYNAME"), listener, errors);
    assertEquals(properties("DISPLAYNAME", list("Domain and OUs"), LINKED, list("example.test/")), listener.onlyRow());
    reset();
    groupPolicy.GetSiteLinkedGPOs(connection(), list("distinguishedName"), listener, errors);
    assertEquals(
        properties("distinguishedName", list(ofSite.dn()), LINKED, list(canonicalName(site))), listener.onlyRow());
    reset();
    groupPolicy.GetOULinkedGPOs(connection(), list("name"), listener, errors);
    assertHolds(values(listener.row("name", everywhere.name()), LINKED), canonicalName(ou), canonicalName(child));
    assertFalse(listener.column("name").contains(ofSite.name()));
    reset();
    groupPolicy.GetUnusedGPOs(connection(), list("name"), listener, errors);
    assertEquals(properties("name", list(unused.name()), LINKED, list()), listener.row("name", unused.name()));
    assertFalse(listener.column("name").contains(ofSite.name()) || listener.column("name").contains(everywhere.name()));
    reset();
    groupPolicy.GetUnusedGPOs(connection(), list("name"), listener.stopAfter(0), errors);
    log.assertContains("Total ObjectCount is 0", "Getting Unused GPOs Finished");
  }

  @Test
  @Tag("linux")
  void aGpoWhoseLinksCannotBeSearchedIsNotUnused() {
    String name = gpo("In doubt").name();
    String unused = gpo("Unused").name();
    try (StrictFront front = StrictFront.start().pageLimit(2)) {
      for (int search : list(1, 2)) {
        reset();
        front.fail(search, request -> request.filter().contains(name), BUSY);
        groupPolicy.GetUnusedGPOs(front.connection(), list("name"), listener, errors);
        assertTrue(front.faultsStruck() && listener.column("name").contains(unused));
        assertFalse(listener.column("name").contains(name));
      }
    }
  }

  @Test
  void findsContainersThatBlockInheritance() {
    AdObject blocking = ou.set("gPOptions", 0).ou("Blocking", "gPOptions", 1, "managedBy", ou.user("Ann"));

    groupPolicy.GetGPOBlockedInheritanceContainers(
        connection(), list("distinguishedName", "objectGUID", "managedBy"), listener, errors);

    Properties row = listener.row("distinguishedName", blocking.dn());
    assertEquals(List.of(blocking.guid(), "Ann"), List.of(value(row, "objectGUID"), value(row, "managedBy")));
    assertFalse(listener.column("distinguishedName").contains(ou.dn()));
  }

  @Test
  void searchesByJavasFilter() {
    AdObject gpo = awkwardGpo(unique("Found"), "gPCWQLFilter", "[a.b;{F1};0]");
    ou.set("gPLink", link(gpo, 0));
    site.set("gPLink", link(gpo, 0));
    ArrayList<String> attributes = list("distinguishedName", "gpcwqlfilter", "owner", "description");

    groupPolicy.GetGPOsWithListener(connection(), filterOf(gpo), attributes, listener, errors);

    assertEquals(properties("distinguishedName", list(gpo.dn()), "gpcwqlfilter", list("{F1}"), LINKED,
                     list(canonicalName(ou), canonicalName(site))),
        listener.onlyRow());
    assertEquals(listener.rows(), groupPolicy.GetGPOsWithoutListener(connection(), filterOf(gpo), attributes, errors));
    assertNull(groupPolicy.GetGPOsWithoutListener(connection(), "(displayName=No such GPO)", attributes, errors));
    errors.assertNone();
    assertNull(groupPolicy.GetGPOsWithoutListener(connection(), "(broken", attributes, errors));
    errors.assertOnly("SEVERE", "8007203e", "tirn.reports.native.failure.authentication");
  }

  @Test
  @Tag("linux")
  void namesTheOwnerAndThoseWhoMayReadAndApply() {
    AdObject applies = ou.group("Applies");
    String reads = ou.user("Reads").sid();
    AdObject admins = DC1.wellKnown("Domain Admins");
    AdObject gpo = DirectoryAce.protect(gpo(unique("Secured")), ace(DENY, 0, 0x100, reads),
        ace(ALLOW, 0, FULL_CONTROL & ~0x100, admins.sid()), ace(ALLOW, 0, READ, reads),
        ace(ALLOW, 0, READ, applies.sid()), ace(ALLOW, 2, READ, applies.sid()),
        ace(ALLOW_OBJECT, 0, 0x100, applies.sid(), APPLY_GROUP_POLICY, null),
        ace(ALLOW, 0, READ | 0x100, "S-1-5-21-1-2-3-4"));

    assertEquals(
        properties("owner", list("Domain Admins"), "securityFilter", list(applies.logonName(), "S-1-5-21-1-2-3-4")),
        securityOf(gpo, connection()));
    Properties unnamed =
        properties("owner", list(admins.sid()), "securityFilter", list(applies.sid(), "S-1-5-21-1-2-3-4"));
    assertEquals(unnamed, securityOf(gpo, connection().with("ACCOUNT_LOOKUP_STATUS", 2)));
    Machine.local().fail("impersonation.logon", 1326);
    assertEquals(unnamed, securityOf(gpo, connection()));
  }

  @Test
  void gathersTheGposOfListedContainers() {
    AdObject shared = awkwardGpo("Shared");
    ou.set("gPLink", link(gpo("First"), 1) + link(DELETED_GPO, 0) + link("CN=x,DC=elsewhere", 0) + link(shared, 0));
    AdObject child = ou.ou("Child", "gPLink", link(gpo("Lower").dn().toLowerCase(), 0) + link(shared, 2));
    ArrayList<String> containers = list(ou.guid(), UNKNOWN_GUID, child.guid());

    groupPolicy.GetLinkedGPOs(connection(), list("displayName"), containers, listener, errors);

    errors.assertNone();
    assertEquals(list("First", "Shared", "Lower"), listener.column("displayName"));
    assertEquals(list(canonicalName(ou), canonicalName(child)), values(listener.row("displayName", "Shared"), LINKED));

    var stopsAfterOneContainer = new RecordingListener() {
      private int questions;

      @Override
      public boolean isCompleted() {
        return ++questions > 1;
      }
    };
    groupPolicy.GetLinkedGPOs(connection(), list("displayName"), containers, stopsAfterOneContainer, errors);
    assertEquals(list("First", "Shared"), stopsAfterOneContainer.column("displayName"));
  }

  @Test
  void reportsTheLinksOfOusWithoutPrincipals() {
    String link = link(gpo("Idle"), 1);
    AdObject empty = ou.set("gPLink", link).ou("Em/pty", "gPLink", link + link("CN={E},DC=elsewhere", 2));
    empty.ou("Blank", "gPLink", " ").contact("No principal");
    ou.ou("Staffed", "gPLink", link).ou("Deep").user("Ann");

    groupPolicy.GetEmptyOUsWithGPOS(connection(), listener, list("displayName"), errors);

    errors.assertNone();
    List<Properties> rows = listener.rows()
                                .stream()
                                .filter(row -> value(row, "linkedObjDN").endsWith(ou.dn()))
                                .collect(Collectors.toList());
    assertEquals(list(DC1.dnsName, "-1"), column(rows, "gpoDomName"));
    assertEquals(properties("gPLink", list(empty.get("gPLink")), "gPOptions", list("0"), "linkedObjGUID",
                     list(empty.guid()), "linkedObjCN", list(canonicalName(empty)), "linkedObjClass",
                     list("organizationalUnit"), "linkedObjName", list("Em/pty"), "linkedObjDN", list(empty.dn()),
                     "gpoLinkStatus", list("1"), "displayName", list("Idle"), "gpoDomName", list(DC1.dnsName)),
        rows.get(0));
  }

  private Properties securityOf(AdObject gpo, Properties connection) {
    ArrayList<String> attributes = list("nTSecurityDescriptor", "OWNER", "securityFilter");
    return groupPolicy.GetGPOsWithoutListener(connection, filterOf(gpo), attributes, errors).get(0);
  }

  private static String filterOf(AdObject gpo) {
    return "(displayName=" + gpo.get("displayName") + ")";
  }
}
