package natives.grouppolicy;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNull;
import static org.junit.jupiter.api.Assertions.assertTrue;
import static support.Values.column;
import static support.Values.list;
import static support.Values.properties;
import static support.Values.row;

import java.util.ArrayList;
import java.util.List;
import java.util.Properties;
import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.Test;
import support.AdObject;
import support.LdapRequest;
import support.Machine;
import support.StrictFront;

@Tag("windows")
class GpoAttributesTest extends GpoFixtures {
  private static final String RENAME_ERROR = "tirn.mgmt.gpo_mgmt.error_in_gpo_rename";
  private static final Properties FILTER = properties("domain", "a.b", "filterId", "{F1}", "flag", "0");

  @Test
  void setsFlagsAndSingleAttributes() {
    AdObject gpo = gpo("Plain");

    assertEquals(
        list(properties("gpoid", UNKNOWN_GUID, "msgtype", "error", "msg", "tirn.mgmt.gpo_mgmt_prob_in_mod_gpo_status"),
            properties("gpoid", gpo.guid(), "msgtype", "success", "msg", "tirn.mgmt.gpo_mgmt_succ_modi_gpo_status")),
        groupPolicy.GPOEnableDisable(connection(), 3, list(UNKNOWN_GUID, gpo.guid()), errors));
    setProperty(gpo, "VersionNumber", " 12abc");
    setProperty(gpo, "displayName", "Σ 12abc");

    errors.assertNone();
    assertEquals(list("3", "12", "Σ 12abc"), list(gpo.get("flags"), gpo.get("versionNumber"), gpo.get("displayName")));
    setProperty(gpo, "flags", "no number");
    assertEquals(list("tirn.mgmt.gpo_mgmt.error_in_setting_gpo_attr"), errors.keys());
  }

  @Test
  void renamesUnlessTheNameIsTaken() {
    String name = unique("Sales (é) * ");
    AdObject gpo = gpo("Old");
    AdObject other = gpo(name.replace("*", "like a wildcard"));
    assertEquals(properties(), handler.searchAndGetGPOdetails(connection(), name, errors));

    groupPolicy.RenameGPO(connection(), gpo.dn(), name, errors);
    errors.assertNone();
    assertEquals(
        properties("objGuid", gpo.guid(), "dn", gpo.dn()), handler.searchAndGetGPOdetails(connection(), name, errors));

    groupPolicy.RenameGPO(connection(), other.dn(), name, errors);
    errors.assertOnly("SEVERE", "0", "tirn.mgmt.gpo_mgmt.the_gpo_already_exists");
    assertFalse(other.get("displayName").equals(name));
    reset();
    groupPolicy.RenameGPO(connection(), DELETED_GPO, unique("New"), errors);
    errors.assertOnly("SEVERE", "80072030", RENAME_ERROR);
  }

  @Test
  void sortsDnsIntoExistingAndMissing() {
    String gpo = awkwardGpo("Valid").dn();
    ArrayList<String> found = list("earlier");
    ArrayList<String> missing = list();

    groupPolicy.GetValidGPOsList(connection(), list(DELETED_GPO, gpo, ou.dn()), found, missing, errors);

    assertEquals(list("earlier", gpo), found);
    assertEquals(list(DELETED_GPO, ou.dn()), missing);
  }

  @Test
  @Tag("linux")
  void aFailedSearchIsNeitherADuplicateNorAMissingGpo() {
    AdObject gpo = gpo("Kept");
    try (StrictFront front = StrictFront.start()) {
      front.fail(1, request -> request.dn().equals(policies(DC1)), BUSY);
      groupPolicy.RenameGPO(front.connection(), gpo.dn(), unique("New"), errors);
      front.fail(1, LdapRequest::isPaged, BUSY);
      groupPolicy.RenameGPO(front.connection(), gpo.dn(), unique("New"), errors);
      assertEquals(list(RENAME_ERROR, RENAME_ERROR), errors.keys());
      assertEquals("Kept", gpo.get("displayName"));

      ArrayList<String> either = list();
      front.fail(1, LdapRequest::isPaged, BUSY);
      groupPolicy.GetValidGPOsList(front.connection(), list(gpo.dn(), DELETED_GPO), either, either, errors);
      assertEquals(list(DELETED_GPO), either);
    }
  }

  @Test
  void listsSetsAndClearsWmiFilters() {
    AdObject container = DC1.object("CN=SOM,CN=WMIPolicy,CN=System," + DC1.baseDn);
    AdObject filter = container.create("msWMI-Som", unique("Filter"), "msWMI-ID", "{F1}", "msWMI-Name", "Laptops");
    try {
      AdObject gpo = gpo("Filtered");

      List<Properties> filters = groupPolicy.GetWMIFilters(connection(), errors);
      assertEquals(properties("wmiID", "{F1}", "wmiName", "Laptops", "distinguishedName", filter.dn()),
          row(filters, "distinguishedName", filter.dn()));
      assertFalse(column(filters, "distinguishedName").contains(container.dn()));

      groupPolicy.SetWMIFilter(gpo.dn(), FILTER, connection(), errors);
      assertEquals("[a.b;{F1};0]", gpo.get("gPCWQLFilter"));
      assertEquals(FILTER, groupPolicy.GetAppliedWMIFilter(gpo.dn(), connection(), errors));

      groupPolicy.SetWMIFilter(gpo.dn(), null, connection(), errors);
      assertNull(gpo.get("gPCWQLFilter"));
      assertEquals(properties(), groupPolicy.GetAppliedWMIFilter(gpo.dn(), connection(), errors));
      errors.assertNone();
    } finally {
      filter.delete();
    }
  }

  @Test
  @Tag("linux")
  void reportsWhyAWmiFilterWasNotSet() {
    AdObject gpo = gpo("Unfiltered");

    groupPolicy.SetWMIFilter(DELETED_GPO, FILTER, connection(), errors);
    groupPolicy.SetWMIFilter(gpo.dn(), FILTER, connection().as(ou.userWithPassword("Nobody")), errors);
    groupPolicy.SetWMIFilter(gpo.dn(), properties("domain", "a.b"), connection(), errors);

    assertEquals(list("80072030", "80070005", "80070057"), errors.codes());
    assertNull(gpo.get("gPCWQLFilter"));
  }

  @Test
  @Tag("linux")
  void aFailedLogonOnlyCostsTheWmiFiltersALogLine() {
    AdObject container = DC1.object("CN=SOM,CN=WMIPolicy,CN=System," + DC1.baseDn);
    AdObject filter = container.create("msWMI-Som", unique("Filter"), "msWMI-ID", "{F1}", "msWMI-Name", "Laptops");
    try {
      AdObject gpo = gpo("Filtered");
      Machine.local().fail("impersonation.logon", 1326);

      groupPolicy.SetWMIFilter(gpo.dn(), FILTER, connection(), errors);
      assertEquals("[a.b;{F1};0]", gpo.get("gPCWQLFilter"));
      assertEquals(FILTER, groupPolicy.GetAppliedWMIFilter(gpo.dn(), connection(), errors));
      assertTrue(column(groupPolicy.GetWMIFilters(connection(), errors), "distinguishedName").contains(filter.dn()));

      errors.assertNone();
      assertEquals(3, log.containing("Impersonates failed").size());
      log.assertLacks("Sucessfully impersonates");
    } finally {
      filter.delete();
    }
  }

  private void setProperty(AdObject gpo, String name, String value) {
    groupPolicy.SetGPOProperties(
        connection(), gpo.dn(), properties("ATTRIB_LDAP_NAME", name, "ATTRIB_VALUE", value), errors);
  }
}
