package natives.grouppolicy;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNull;
import static org.junit.jupiter.api.Assertions.assertTrue;
import static support.DirectoryAce.ALLOW;
import static support.DirectoryAce.DENY_OBJECT;
import static support.DirectoryAce.EVERYONE;
import static support.DirectoryAce.FULL_CONTROL;
import static support.DirectoryAce.ace;
import static support.Values.column;
import static support.Values.list;
import static support.Values.properties;

import com.brimstaff.kol.vekt.common.server.NativeError;
import java.util.ArrayList;
import java.util.List;
import java.util.Properties;
import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.Test;
import support.AdObject;
import support.DirectoryAce;
import support.LdapRequest;
import support.StrictFront;

@Tag("windows")
class LinkChangesTest extends GpoFixtures {
  private static final String KEY = "tirn.mgmt.gpo_mgmt_";
  private static final String DENIED = "tirn.mgmt.common.statmsg.access_denied";
  private static final String GP_LINK_ATTRIBUTE = "{F30E3BBE-9FF0-11D1-B603-0000F80367C1}";
  private static final int READ_PROPERTY = 0x10;
  private static final String A = "CN={A},DC=corp";
  private static final String B = "CN={B},DC=corp";
  private static final String C = "CN={C},DC=corp";

  private interface Switch {
    ArrayList<Properties> run(Properties connection, String location, ArrayList<String> paths, NativeError errors);
  }

  private interface SwitchEverywhere {
    ArrayList<Properties> run(
        Properties connection, ArrayList<String> paths, ArrayList<String> locations, NativeError errors);
  }

  @Test
  void switchesEachOptionInEachMode() {
    assertSwitches(groupPolicy::GPOLinkDisable, groupPolicy::GPOLinkDisableInLocs, "1133", "disabled", "disabled");
    assertSwitches(groupPolicy::GPOLinkEnable, groupPolicy::GPOLinkEnableInLocs, "0022", "enabled", "enabled");
    assertSwitches(groupPolicy::GPOLinkEnforce, groupPolicy::GPOLinkEnforceInLocs, "2323", "enf", "enforced");
    assertSwitches(
        groupPolicy::GPOLinkRemoveEnforce, groupPolicy::GPOLinkRemoveEnforceInLocs, "0101", "not_enf", "not_enforced");
  }

  /** {@code after} holds what becomes of the options 0 to 3. */
  private void assertSwitches(Switch one, SwitchEverywhere many, String after, String done, String already) {
    String before = "";
    String expected = "";
    ArrayList<String> paths = list();
    List<Properties> rows = list();
    for (int option = 0; option < 4; option++) {
      String gpo = "CN={" + option + "},DC=corp";
      int result = after.charAt(option) - '0';
      before += link(gpo, option);
      expected += link(gpo, result);
      paths.add(path(gpo));
      rows.add(result == option ? status("error", KEY + "already_" + already, "gpoldap", path(gpo))
                                : status("success", KEY + "suc_" + done + "_link", "gpoldap", path(gpo)));
    }

    assertEquals(rows, one.run(connection(), ou.set("gPLink", before).guid(), paths, errors));
    assertEquals(expected, ou.get("gPLink"));

    rows.get(0).put("locguid", ou.set("gPLink", before).guid());
    assertEquals(rows.subList(0, 1), many.run(connection(), paths, list(UNKNOWN_GUID, ou.guid()), errors));
    assertEquals(expected, ou.get("gPLink"));
  }

  @Test
  void leavesAllOtherTextOfAMalformedValueAlone() {
    String rest = link(A + ",DC=longer", 0) + " [" + path(B) + "]" + link(C, 7);
    ou.set("gPLink", rest + link(A.toLowerCase(), 0));

    ArrayList<String> paths = list(path(A), path(B), path(C), path(DELETED_GPO));
    assertEquals(
        list(KEY + "suc_enf_link", KEY + "already_enforced", KEY + "already_enforced", KEY + "already_removed"),
        column(groupPolicy.GPOLinkEnforce(connection(), ou.guid(), paths, errors), "msg"));
    assertEquals(rest + link(A.toLowerCase(), 2), ou.get("gPLink"));

    groupPolicy.GPOLinkRemove(connection(), ou.guid(), list(path(A), path(B)), errors);
    assertEquals(link(A + ",DC=longer", 0) + " " + link(C, 7), ou.get("gPLink"));
  }

  @Test
  void removesUntilOneBlankIsLeft() {
    ou.set("gPLink", link(A, 0) + link(B, 2));

    List<Properties> rows =
        groupPolicy.GPOLinkRemove(connection(), ou.guid(), list(path(C), path(B), path(A), path(C)), errors);

    assertEquals(list(path(C), path(B), path(A)), column(rows, "gpoldap"));
    assertEquals(list("success", "success", "success"), column(rows, "msgtype"));
    assertEquals(" ", ou.get("gPLink"));
  }

  @Test
  void removesOneGpoFromOusAndSites() {
    ou.set("gPLink", link(B, 0));
    site.set("gPLink", link(A, 0) + link(B, 1));
    String withoutLinks = ou.ou("Bare").guid();

    assertEquals(list(status("success", KEY + "rem_link_suc", "locguid", ou.guid()),
                     status("error", KEY + "prob_in_rem_gpo_link", "locguid", withoutLinks),
                     status("success", KEY + "rem_link_suc", "locguid", site.uuid().toString())),
        groupPolicy.GPORemoveLinksFrom(connection(), A, list(ou.guid(), withoutLinks, site.uuid().toString()), errors));
    assertEquals(link(B, 0), ou.get("gPLink"));
    assertEquals(link(B, 1), site.get("gPLink"));
  }

  @Test
  void linksNewGposInFront() {
    ou.set("gPLink", " ");
    groupPolicy.LinkGPOs(connection(), ou.guid(), list(A + ",DC=longer", C), "0", errors);

    Properties result = groupPolicy.LinkGPOs(connection(), ou.guid(), list(A, C, B), "2", errors);

    assertEquals(link(B, 2) + link(A, 2) + link(C, 0) + link(A + ",DC=longer", 0), ou.get("gPLink"));
    List<Properties> rows = list(properties("gpodn", B, "msgtype", "success"),
        properties("gpodn", C, "msgtype", "error"), properties("gpodn", A, "msgtype", "success"));
    assertEquals(status("success", KEY + "gpos_linked_success", "results", rows), result);
    assertEquals(
        KEY + "already_linked", groupPolicy.LinkGPOs(connection(), ou.guid(), list(A), "0", errors).get("msg"));
  }

  @Test
  @Tag("linux")
  void aFailedChangeIsNotStoredByTheNextOne() {
    ou.set("gPLink", link(A, 0) + link(B, 0));
    try (StrictFront front = StrictFront.start()) {
      front.fail(1, request -> request.kind() == LdapRequest.Kind.MODIFY, BUSY);
      List<Properties> rows = groupPolicy.GPOLinkDisable(front.connection(), ou.guid(), list(path(A), path(B)), errors);
      assertEquals(list(KEY + "some_err_occ", KEY + "suc_disabled_link"), column(rows, "msg"));
      assertEquals(link(A, 0) + link(B, 1), ou.get("gPLink"));

      front.fail(1, request -> request.kind() == LdapRequest.Kind.MODIFY, BUSY);
      rows = groupPolicy.GPOLinkRemove(front.connection(), ou.guid(), list(path(A), path(B)), errors);
      assertEquals(list(KEY + "prob_in_rem_gpo_link", KEY + "rem_link_suc"), column(rows, "msg"));
      assertEquals(link(A, 0), ou.get("gPLink"));
    }
  }

  @Test
  void linksThatCannotBeReadAreNotOverwritten() {
    AdObject writer = ou.userWithPassword("Writer");
    AdObject hidden = DirectoryAce.protect(ou.ou("Hidden", "gPLink", link(A, 0)),
        ace(DENY_OBJECT, 0, READ_PROPERTY, writer.sid(), GP_LINK_ATTRIBUTE, null),
        ace(ALLOW, 0, FULL_CONTROL, EVERYONE));
    Properties blind = connection().as(writer);

    assertEquals(
        KEY + "prob_in_link_gpos", groupPolicy.LinkGPOs(blind, hidden.guid(), list(B), "0", errors).get("msg"));
    assertEquals(list(), groupPolicy.GPOLinkRemove(blind, hidden.guid(), list(path(A)), errors));
    assertEquals(
        list("error"), column(groupPolicy.GPORemoveLinksFrom(blind, A, list(hidden.guid()), errors), "msgtype"));
    assertEquals(link(A, 0), hidden.get("gPLink"));

    hidden.remove("gPLink", link(A, 0));
    assertEquals("success", groupPolicy.LinkGPOs(blind, hidden.guid(), list(B), "0", errors).get("msgtype"));
    assertEquals(link(B, 0), hidden.get("gPLink"));
  }

  @Test
  void tellsOfDenialsAndOfWhatCannotBeReached() {
    Properties nobody = connection().as(ou.userWithPassword("Nobody"));
    String guid = ou.set("gPLink", link(A, 0)).guid();

    assertEquals(list(DENIED), column(groupPolicy.GPOLinkEnforce(nobody, guid, list(path(A)), errors), "msg"));
    assertEquals(list(DENIED), column(groupPolicy.GPORemoveLinksFrom(nobody, A, list(guid), errors), "msg"));
    assertEquals(DENIED, groupPolicy.UpdateGPOLinkOrder(nobody, guid, link(B, 0), errors).get("msg"));
    assertEquals(status("error", DENIED, "results", list(properties("gpodn", B, "msgtype", "success"))),
        groupPolicy.LinkGPOs(nobody, guid, list(B), "0", errors));
    assertEquals(properties("msgtype", "error", "msg", DENIED), groupPolicy.GPOInheritance(nobody, guid, 1, errors));

    assertEquals(properties(), groupPolicy.UpdateGPOLinkOrder(connection(), UNKNOWN_GUID, " ", errors));
    assertEquals(status("error", KEY + "prob_in_link_gpos", "results", list()),
        groupPolicy.LinkGPOs(connection(), UNKNOWN_GUID, list(B), "0", errors));
    errors.assertNone();

    assertNull(groupPolicy.GPOLinkRemove(connection(), guid, list(path(A), null), errors));
    errors.assertOnly("SEVERE", "80070057");
    assertEquals(link(A, 0), ou.get("gPLink"));
  }

  @Test
  @Tag("linux")
  void sambaReadsTheChanges() {
    AdObject first = sambaGpo("First");
    AdObject second = sambaGpo("Second");
    groupPolicy.LinkGPOs(connection(), ou.guid(), list(first.dn(), second.dn()), "0", errors);
    String order = link(first, 0) + link(second, 0);

    assertEquals(properties("msgtype", "success", "msg", KEY + "suc_change_link_order", "linkedObject", ou.guid(),
                     "gPLink", order),
        groupPolicy.UpdateGPOLinkOrder(connection(), ou.guid(), order, errors));
    groupPolicy.GPOLinkEnforce(connection(), ou.guid(), list(path(first)), errors);
    groupPolicy.GPOLinkDisable(connection(), ou.guid(), list(path(second)), errors);
    assertEquals(properties("msgtype", "success", "msg", "tirn.mgmt.common.text.successfully_modified"),
        groupPolicy.GPOInheritance(connection(), ou.guid(), 1, errors));

    String links = gpoTool("getlink", ou.dn());
    assertTrue(links.matches("(?s).*First.*GPLINK_OPT_ENFORCE.*Second.*GPLINK_OPT_DISABLE.*"), links);
    assertTrue(gpoTool("getinheritance", ou.dn()).contains("GPO_BLOCK_INHERITANCE"));
  }

  private static Properties status(String type, String message, String key, Object value) {
    return properties("msgtype", type, "msg", message, key, value);
  }
}
