package natives.permissions;

import static org.junit.jupiter.api.Assertions.*;
import static support.Controller.DC1;
import static support.DirectoryAce.*;
import static support.Values.*;

import java.util.List;
import java.util.Locale;
import java.util.Properties;
import java.util.stream.Collectors;
import java.util.stream.Stream;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.Test;
import support.AdObject;
import support.ConnectionSettings;
import support.DirectoryAce;
import support.NativeTest;
import support.StrictFront;

/** The natives that describe the entries of one object's DACL. */
@Tag("windows")
class AclReadersTest extends NativeTest {
  private static final String READER = "tirn.common.native.permissions.";
  private static final String REPORT = "tirn.native.reports.security_reports.permissions.";
  private static final long ENGLISH = 1033;
  private static final String UNKNOWN_GUID = "{0A0B0C0D-1111-2222-3333-444455556666}";
  private static final String PERSONAL_INFORMATION = "{77B5B886-944A-11D1-AEBD-0000F80367C1}";

  private AdObject ann;
  private AdObject staff;
  private String orphan;
  private AdObject target;
  private String resetPassword;

  @BeforeAll
  void makeEntries() {
    ann = sharedOu.userWithPassword("Ann");
    staff = sharedOu.group("Staff");
    orphan = ann.sid().replaceAll("\\d+$", "999999");
    resetPassword =
        DC1.object("CN=User-Force-Change-Password,CN=Extended-Rights," + DC1.configurationDn).get("displayName");
    String sid = ann.sid();
    target = protect(sharedOu.ou("Sales/Ünïon"), ace(DENY, 0x06, 0x40, orphan),
        ace(ALLOW, 0x02, FULL_CONTROL, DC1.wellKnown("Domain Admins").sid()),
        ace(ALLOW, 0x00, FULL_CONTROL & ~0x40, staff.sid()), ace(ALLOW, 0x0E, 0x80000000, EVERYONE),
        ace(ALLOW_OBJECT, 0x0A, 0x100, sid, RESET_PASSWORD, USER_CLASS),
        ace(ALLOW_OBJECT, 0x0A, 0x20, sid, TITLE_ATTRIBUTE, null), ace(ALLOW_OBJECT, 0x00, 0x3, sid, USER_CLASS, null),
        ace(ALLOW_OBJECT, 0x00, 0x138, sid, PERSONAL_INFORMATION, null),
        ace(ALLOW_OBJECT, 0x0A, 0x10, sid, UNKNOWN_GUID, UNKNOWN_GUID), ace(AUDIT, 0x00, 0x10, sid));
  }

  @Test
  void readerDescribesEachEntry() {
    List<Properties> rows = rowsOf(handler.GetACLsFromDN(withoutLookups(), target.dn(), ENGLISH, errors));

    errors.assertNone();
    assertEquals(properties("trustee", orphan, "sid", orphan, "aceType", READER + "accesstype_deny", "accessMask", "64",
                     "permission", rights(READER, "delete_subtree"), "appliesTo",
                     READER + "appliesTo_this_object_and_immediate_child_objects"),
        rows.get(0));
    assertEquals(properties("trustee", ann.sid(), "sid", ann.sid(), "aceType", READER + "accesstype_allow",
                     "accessMask", "256", "permission", list(""), "objectTypeGUID", RESET_PASSWORD, "objectTypeStr",
                     resetPassword, "appliesToObject", "true", "appliesTo", "User"),
        rows.get(4));
    assertEquals(new Properties(), rows.get(9));
    assertEquals("-2147483648", rows.get(3).get("accessMask"));
    assertEquals(list(null, null, null, null, resetPassword, "title", "User", "Personal Information", null, null),
        each(rows, "objectTypeStr"));
    assertEquals(
        list(READER + "accessperm_full_control",
            rights(READER, "delete", "read_permissions", "modify_permissions", "modify_owner",
                "create_all_child_objects", "delete_all_child_objects", "list_contents", "all_validated_writes",
                "read_all_properties", "write_all_properties", "list_object", "all_extended_rights"),
            list(), list(""), rights(READER, "write"), rights(READER, "create_objects", "delete_objects"),
            rights(READER, "", "read", "write", ""), rights(READER, "read_all_properties")),
        each(rows.subList(1, 9), "permission"));
    assertEquals(
        list(READER + "appliesTo_this_object_and_all_child_objects", READER + "appliesTo_this_object_only",
            READER + "appliesTo_immediate_child_objects_only", "User", READER + "appliesTo_child_objects_only"),
        each(rows.subList(1, 6), "appliesTo"));

    assertEquals(rows, rowsOf(handler.GetACLs(withoutLookups(), target.guid(), ENGLISH, errors)));
  }

  @Test
  void reportDescribesEachEntryInItsOwnWords() {
    List<Properties> rows = rowsOf(trustees(withoutLookups(), target.dn(), ENGLISH));

    errors.assertNone();
    assertEquals(properties("trustee", list(orphan), "sid", list(orphan), "objectType", list("Unknown object"),
                     "inputName", list(target.dn()), "aceType", list(REPORT + "accesstype_deny"), "permissionStr",
                     list(rights(REPORT, "delete_subtree")), "appliesTo",
                     list(REPORT + "appliesTo_this_and_immediate_childobjs_only")),
        rows.get(0));
    assertEquals(new Properties(), rows.get(9));
    assertEquals(list(list(REPORT + "accessperm_full_control"),
                     list(rights(REPORT, "delete", "read_permissions", "modify_permissions", "modify_owner",
                         "create_child_objects", "delete_child_objects", "list_contents", "all_validated_writes",
                         "read_all_properties", "write_all_properties", "list_object", "all_extended_rights")),
                     list(list()), list(" " + resetPassword), list(REPORT + "accessperm_write title"),
                     list(REPORT + "accessperm_create," + REPORT + "accessperm_delete User objects"),
                     list(REPORT + "accessperm_read," + REPORT + "accessperm_write, Personal Information"),
                     list(rights(REPORT, "read_all_properties"))),
        each(rows.subList(1, 9), "permissionStr"));
    assertEquals(
        list(REPORT + "appliesTo_this_and_childobjs_only", REPORT + "appliesTo_this_object_only",
            REPORT + "appliesTo_immediate_childobjs_only", "User objects", REPORT + "appliesTo_childobjs_only"),
        column(rows.subList(1, 6), "appliesTo"));
  }

  /** Every right on one attribute is that attribute's rights, not full control of the object. */
  @Test
  void allRightsOnOneAttributeAreNoFullControl() {
    AdObject object = protect(ou.ou("Titled"), ace(ALLOW, 0x00, FULL_CONTROL, DC1.wellKnown("Domain Admins").sid()),
        ace(ALLOW_OBJECT, 0x00, FULL_CONTROL, ann.sid(), TITLE_ATTRIBUTE, null));

    Object permission =
        rowsOf(handler.GetACLsFromDN(withoutLookups(), object.dn(), ENGLISH, errors)).get(1).get("permission");
    Object permissionStr = rowsOf(trustees(withoutLookups(), object.dn(), ENGLISH)).get(1).get("permissionStr");

    errors.assertNone();
    assertInstanceOf(List.class, permission);
    assertFalse(((List<?>) permission).contains(READER + "accessperm_full_control"), permission.toString());
    String described = (String) ((List<?>) permissionStr).get(0);
    assertTrue(described.startsWith(REPORT + "accessperm_delete,") && described.endsWith(" title"), described);
  }

  @Test
  void classWithoutDisplaySpecifierInTheLocaleHasNoName() {
    List<Properties> rows = rowsOf(handler.GetACLsFromDN(withoutLookups(), target.dn(), 0x7777, errors));

    assertEquals(READER + "appliesTo_child_objects_only", rows.get(4).get("appliesTo"));
    assertNull(rows.get(4).get("appliesToObject"));
    assertEquals(rights(READER, "create_all_child_objects", "delete_all_child_objects"), rows.get(6).get("permission"));
    log.assertContains("cn=user-Display,cn=7777,cn=DisplaySpecifiers,");
  }

  @Test
  @Tag("linux")
  void namesTrusteesAndLooksEachGuidUpOnce() {
    try (StrictFront front = StrictFront.start()) {
      List<Properties> rows = rowsOf(handler.GetACLsFromDN(front.connection(), target.dn(), ENGLISH, errors));

      assertEquals(list(orphan, "Domain Admins", staff.account(), "Everyone", ann.account()),
          each(rows.subList(0, 5), "trustee"));
      assertEquals(list(null, "EXAMPLE", "EXAMPLE", "", "EXAMPLE"), each(rows.subList(0, 5), "domain"));
      assertEquals(5, front.count(request -> request.filter().contains("RightsGUID")));
      assertEquals(1, front.count(request -> request.dn().contains("-Display")));
    }

    List<Properties> rows = rowsOf(trustees(connection(), target.dn(), ENGLISH)).subList(0, 5);
    assertEquals(list("Unknown object", "Group", "Group", "Group", "User"), column(rows, "objectType"));
    assertEquals(list(ann.account()), rows.get(4).get("trustee"));
    assertEquals(list("EXAMPLE"), rows.get(4).get("domain"));
  }

  @Test
  void ordinaryUserReadsTheDaclUnlessItIsWithheld() {
    Properties asAnn = withoutLookups().as(ann);
    assertEquals(daclOf(ou).size(), rowsOf(handler.GetACLsFromDN(asAnn, ou.dn(), ENGLISH, errors)).size());

    grant(ou, ace(DENY, 0, 0x20000, ann.sid()));
    assertEquals(new Properties(), handler.GetACLsFromDN(asAnn, ou.dn(), ENGLISH, errors));
    assertEquals(new Properties(), trustees(asAnn, ou.dn(), ENGLISH));
    assertEquals(0, handler.GetACEsFromDN(asAnn, ou.dn(), null, "preventDeletion", errors));
    errors.assertNone();
  }

  @Test
  void answersTheTwoQuestions() {
    String sid = ann.sid();
    Object[][] cases = {
        {1, "PREVENTDELETION", ace(DENY, 0, 0x10040, EVERYONE)},
        {0, "preventDeletion", ace(DENY, 0, 0x10000, EVERYONE)},
        {0, "preventDeletion", ace(ALLOW, 0, 0x10040, EVERYONE)},
        {0, "preventDeletion", ace(DENY, 0, 0x10040, sid)},
        {0, "somethingElse", ace(DENY, 0, 0x10040, EVERYONE)},
        {1, "managerCanUpdateMembers", ace(ALLOW_OBJECT, 0, 0x30, sid, MEMBER_ATTRIBUTE, null)},
        {0, "managerCanUpdateMembers", ace(ALLOW_OBJECT, 0, 0x10, sid, MEMBER_ATTRIBUTE, null)},
        {0, "managerCanUpdateMembers", ace(DENY_OBJECT, 0, 0x20, sid, MEMBER_ATTRIBUTE, null)},
        {0, "managerCanUpdateMembers", ace(ALLOW_OBJECT, 0, 0x20, orphan, MEMBER_ATTRIBUTE, null)},
        {0, "managerCanUpdateMembers", ace(ALLOW_OBJECT, 0x0A, 0x20, sid, TITLE_ATTRIBUTE, MEMBER_ATTRIBUTE)},
        {0, "managerCanUpdateMembers", ace(ALLOW, 0, 0x20, sid)},
    };
    for (int i = 0; i < cases.length; i++) {
      String dn = grant(ou.group("Case " + i), (DirectoryAce) cases[i][2]).dn();
      int answer = handler.GetACEsFromDN(connection(), dn, sid.toLowerCase(Locale.ROOT), (String) cases[i][1], errors);
      assertEquals(cases[i][0], answer, "case " + i);
    }
    errors.assertNone();
  }

  @Test
  void missingObjectIsReportedByTheReportAlone() {
    String missing = ou.child("Nobody").dn();
    assertNull(handler.GetACLsFromDN(connection(), missing, ENGLISH, errors));
    assertNull(handler.GetACLs(connection(), UNKNOWN_GUID, ENGLISH, errors));
    assertEquals(0, handler.GetACEsFromDN(connection(), missing, null, "preventDeletion", errors));
    errors.assertNone();

    assertNull(trustees(connection(), missing, ENGLISH));
    assertEquals(list("tirn.reports.native.failure.authentication", "tirn.reports.native.failure.getting_permissions"),
        errors.keys());
    assertEquals(list("80072030", "80072030"), errors.codes());
  }

  @Test
  void failedLogonGivesTheFailureValues() {
    assertEquals(new Properties(), handler.GetACLs(connection().password("wrong"), target.guid(), ENGLISH, errors));
    assertNull(trustees(connection().password("wrong"), target.dn(), ENGLISH));
  }

  @Test
  @Tag("linux")
  void failedReadCarriesItsOwnCode() {
    try (StrictFront front = StrictFront.start()) {
      Runnable refuseRead = () -> front.fail(1, request -> request.attributes().contains("nTSecurityDescriptor"), 53);

      refuseRead.run();
      assertEquals(0x80072035, handler.GetACEsFromDN(front.connection(), ou.dn(), null, "preventDeletion", errors));
      refuseRead.run();
      assertEquals(new Properties(), trustees(front.connection(), ou.dn(), ENGLISH));
      errors.assertOnly("SEVERE", "80072035", "tirn.reports.native.failure.getting_permissions");
    }
  }

  private Properties trustees(Properties connection, String dn, long locale) {
    return handler.GetTrusteesForObjects(connection, dn, null, locale, null, errors);
  }

  private static ConnectionSettings withoutLookups() {
    return connection().with("ACCOUNT_LOOKUP_STATUS", 2);
  }

  private static List<Properties> rowsOf(Properties result) {
    return ((List<?>) result.get("acls")).stream().map(Properties.class ::cast).collect(Collectors.toList());
  }

  /** What each row holds under the key, as it is. */
  private static List<Object> each(List<Properties> rows, String key) {
    return rows.stream().map(row -> row.get(key)).collect(Collectors.toList());
  }

  private static List<String> rights(String prefix, String... names) {
    return Stream.of(names)
        .map(name -> name.isEmpty() ? "" : prefix + "accessperm_" + name)
        .collect(Collectors.toList());
  }
}
