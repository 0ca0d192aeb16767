package natives.grouppolicy;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static support.Values.column;
import static support.Values.list;
import static support.Values.properties;
import static support.Values.row;
import static support.Values.value;

import java.util.ArrayList;
import java.util.List;
import java.util.Properties;
import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.Test;
import support.AdObject;
import support.Hosts;

/** What links say, and which of them apply to a container. */
@Tag("windows")
class LinkReadsTest extends GpoFixtures {
  private static final String ENABLED = "tirn.mgmt.common.text.enabled";
  private static final String DISABLED = "tirn.mgmt.common.text.disabled";
  private static final String ENFORCED = "tirn.mgmt.gpo_mgmt_enforced";
  private static final String NOT_ENFORCED = "tirn.mgmt.gpo_mgmt_not_enforced";
  private static final String CORRUPTED = "tirn.mgmt.gpo_mgmt_corrupted";
  private static final String UNAVAILABLE = "tirn.mgmt.gpo_mgmt_not_available";
  private static final String ELSEWHERE = "CN={E},CN=Policies,CN=System,DC=elsewhere";

  @Test
  void describesALocationAndItsLinks() {
    String lowerCase = gpo("Lower", "flags", 1).dn().toLowerCase();
    AdObject odd = gpo("Odd", "flags", 5).remove("displayName", "Odd");
    ou.set("gPOptions", 1, "gPLink",
        link(lowerCase, 2) + " [;]" + link(odd, 7) + link(DELETED_GPO, 0) + link(ELSEWHERE, 1));

    Properties result = groupPolicy.GetLinkedGPODetails(connection(), ou.guid(), properties(), errors);

    List<Properties> links = list(linkRow(lowerCase, "Lower", DC1.dnsName, ENABLED, ENFORCED,
                                      "tirn.mgmt.gpo_mgmt.computer_settings_only_enabled"),
        linkRow(odd, "Unnamed GPO!", DC1.dnsName, CORRUPTED, CORRUPTED, "tirn.mgmt.gpo_mgmt_not_valid_state"),
        linkRow(DELETED_GPO, "The Linked GPO is Deleted", DC1.dnsName, UNAVAILABLE, UNAVAILABLE, UNAVAILABLE),
        linkRow(
            ELSEWHERE, "GPO Located in non-configured domain!", "Not Available!", DISABLED, NOT_ENFORCED, UNAVAILABLE));
    assertEquals(properties("blkInher", "tirn.mgmt.gpo_mgmt_blocked", "canName", canonicalName(ou), "objClass",
                     "organizationalUnit", "objName", ou.name(), "objDN", ou.dn(), "Results", links),
        result);
    assertEquals(properties("Results", list()),
        groupPolicy.GetLinkedGPODetails(connection(), UNKNOWN_GUID, properties(), errors));
    errors.assertNone();
  }

  @Test
  void findsTheLocationsOfAGpoAndThoseWithAnyLink() {
    AdObject gpo = awkwardGpo("Awkward");
    AdObject bare = ou.ou("Bare");
    ou.set("gPLink", link(gpo + ",DC=longer", 2) + link(gpo, 1));
    site.set("gPLink", link(gpo, 2));

    assertEquals(list(properties("locGuid", ou.guid(), "linkedTo", ou.name(), "objectClass", "organizationalUnit",
                     "canNameofLoc", canonicalName(ou), "linkStatus", DISABLED, "enforceStatus", NOT_ENFORCED)),
        locations(gpo, 0, connection()));
    assertEquals(ENFORCED, row(locations(gpo, 1, connection()), "locGuid", site.guid()).get("enforceStatus"));

    List<Properties> all = groupPolicy.GetAllGPOEnabledObjects(connection(), errors);
    assertEquals("domainDNS", row(all, "dn", domain.dn()).get("objectClass"));
    assertEquals(ou.name(), row(all, "dn", ou.dn()).get("name"));
    assertFalse(column(all, "dn").contains(bare.dn()));
    assertEquals(properties("objGuid", site.guid(), "name", site.name(), "objectClass", "site", "canNameofLoc",
                     canonicalName(site), "dn", site.dn()),
        all.get(all.size() - 1));
  }

  @Test
  void ordersInheritedLinksAndHonoursBlocking() {
    AdObject enforced = awkwardGpo("Domain enforced");
    domain.set("gPLink", link(gpo("Domain plain"), 0) + link(enforced, 2));
    ou.set("gPLink", link(gpo("Above"), 0));
    AdObject middle = ou.ou("Mid/dle (1)", "gPOptions", 1, "gPLink", link(gpo("Middle"), 0) + link(gpo("Off"), 1));
    AdObject leaf = middle.ou("Leaf", "gPLink",
        link(gpo("Own 1"), 0) + " " + link(DELETED_GPO, 0) + link(gpo("Own 2"), 0) + link(gpo("Own enforced"), 2));

    assertEquals(list("Own enforced", "Own 2", "Own 1"), applied(false, true, false, leaf));
    assertEquals(
        list("Own enforced", "Own 2", "Own 1", "Off", "Middle", "Domain enforced"), applied(true, true, false, leaf));
    assertEquals(list("Above", "Domain enforced", "Domain plain", "Middle", "Domain enforced"),
        applied(true, false, false, ou, ou.child("OU", "Missing"), middle));
    assertEquals(list("Domain enforced", "Own enforced", "Own 2", "Own 1", "Middle"), applied(true, false, true, leaf));

    assertEquals(list("1", "2", "3", "4", "5"), listener.column("linkPriority"));
    assertEquals(list("1", "0", "0", "0", "1"), listener.column("isInherited"));
    assertEquals(
        properties("displayName", list("Domain enforced"), "distinguishedName", list(enforced.dn()), "gpoDomName",
            list(DC1.dnsName), "gpoLinkStatus", list("2"), "isInherited", list("1"), "linkPriority", list("1"),
            "inheritancePath", list(canonicalName(ou).replace("/", " > ") + " > Mid/dle (1) > Leaf"), "combinedGUID",
            list(DC1.baseDn + domain.guid() + enforced.name() + leaf.guid()), "gPOptions", List.of(list("0")),
            "linkedObjDN", list(leaf.dn()), "linkedObjCN", list(canonicalName(leaf)), "linkedObjGUID",
            list(leaf.guid()), "linkedObjName", list("Leaf"), "linkedObjClass", list("organizationalUnit")),
        listener.rows().get(0));
    errors.assertNone();
  }

  @Test
  void aSiteInheritsNothingAndAnUnknownDomainGetsAPlaceholder() {
    site.set("gPLink", link(ELSEWHERE, 0) + link(gpo("Site"), 0));

    assertEquals(list("Site", "tirn.reports.gpo_reports.common.gpo_located_in_nonconfigured_domain"),
        applied(true, true, true, site));
    Properties placeholder = listener.row("gpoDomName", "-1");
    assertEquals("DC=elsewhere" + site.guid() + "{E}" + site.guid(), value(placeholder, "combinedGUID"));
  }

  @Test
  @Tag("linux")
  void followsLinksIntoAnotherForestAndBack() {
    AdObject foreign = gpoNamed(PARTNER, unique("Foreign"), "Foreign");
    PARTNER.root().ou(unique("Abroad"), "gPLink", link(foreign, 0));
    ou.set("gPLink", link(foreign, 0) + link(gpo("Home").dn().toLowerCase(), 0));
    AdObject child = ou.ou("Child", "gPLink", link(gpo("Child"), 0) + link(foreign, 0));
    domain.set("gPLink", " ");
    Properties connections = properties(DC1.baseDn, connection(), PARTNER.baseDn, PARTNER.connection());

    assertEquals(list(PARTNER.dnsName, DC1.dnsName), column(linksOf(ou, connections), "gpoDomName"));
    assertEquals(list("Foreign", "Home"), column(linksOf(ou, connections), "gpoName"));
    assertEquals(1, locations(foreign, 0, PARTNER.connection()).size());
    groupPolicy.GetAllGPOLinks(
        DC1.baseDn, connections, list("displayName"), list(child.dn()), true, true, false, listener, errors);
    assertEquals(list("Foreign", "Child", "Home", "Foreign"), listener.column("displayName"));
    assertEquals(list(PARTNER.dnsName, DC1.dnsName, DC1.dnsName, PARTNER.dnsName), listener.column("gpoDomName"));
    errors.assertNone();

    connections.put(PARTNER.baseDn, PARTNER.connection().controllers(Hosts.REFUSING));
    assertEquals(list("Child"), column(linksOf(child, connections), "gpoName"));
    errors.assertOnly("SEVERE", "8007203a");
    reset();
    groupPolicy.GetAllGPOLinks(
        DC1.baseDn, connections, list("displayName"), list(child.dn()), true, true, false, listener, errors);
    assertEquals(list("Child", "Home"), listener.column("displayName"));
  }

  private List<?> linksOf(AdObject location, Properties connections) {
    return (List<?>) groupPolicy.GetLinkedGPODetails(connection(), location.guid(), connections, errors).get("Results");
  }

  private List<?> locations(AdObject gpo, int inSites, Properties domainConnection) {
    return (List<?>) groupPolicy.GetGPODetails(connection(), gpo.dn(), inSites, domainConnection, errors)
        .get("gpodetails");
  }

  private List<String> applied(
      boolean walksUp, boolean includesDisabled, boolean enforcedFirst, AdObject... containers) {
    reset();
    ArrayList<String> dns = list();
    List.of(containers).forEach(container -> dns.add(container.dn()));
    groupPolicy.GetAllGPOLinks(DC1.baseDn, properties(DC1.baseDn, connection()),
        list("displayName", "name", "distinguishedName"), dns, walksUp, includesDisabled, enforcedFirst, listener,
        errors);
    return listener.column("displayName");
  }

  private static Properties linkRow(Object gpo, String name, String domain, String link, String enforce, String flags) {
    return properties("gpoLdapPath", path(gpo), "gpoName", name, "gpoDomName", domain, "linkStatus", link,
        "enforceStatus", enforce, "gpoEnableStatus", flags);
  }
}
