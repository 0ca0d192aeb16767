package natives.grouppolicy;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static support.DirectoryAce.ALLOW;
import static support.DirectoryAce.ALLOW_OBJECT;
import static support.DirectoryAce.DENY;
import static support.DirectoryAce.FULL_CONTROL;
import static support.DirectoryAce.ace;
import static support.DirectoryAce.daclOf;
import static support.Values.column;
import static support.Values.list;
import static support.Values.properties;

import java.util.List;
import java.util.Properties;
import java.util.function.UnaryOperator;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.condition.OS;
import support.AdObject;
import support.DirectoryAce;
import support.Machine;
import support.StrictFront;

class GpoPermissionsTest extends GpoFixtures {
  private static final String APPLY_POLICY = "{EDACFD8F-FFB3-11D1-B41D-00A0C968F939}";
  private static final String STRANGER = "S-1-5-21-1-2-3-4";
  private static final int READ = 0x20094, CONTROL_ACCESS = 0x100, CONTAINER_INHERIT = 2;

  private AdObject gpo;
  private AdObject admins;
  private AdObject user;
  private List<DirectoryAce> dacl;

  /** The server's side of an edit in SDDL. */
  public static final class Editor {
    final UnaryOperator<String> edit;
    final boolean wantsOriginal;
    String shown;
    int asked;

    Editor(UnaryOperator<String> edit, boolean wantsOriginal) {
      this.edit = edit;
      this.wantsOriginal = wantsOriginal;
    }

    public String removeSDDLStringAce(Properties request, String sddl) {
      shown = sddl;
      return edit.apply(sddl);
    }

    public Boolean removeACE(Properties request) {
      asked++;
      return wantsOriginal;
    }
  }

  /** An editor that edits and has no say afterwards. */
  public static final class EditOnly {
    public String removeSDDLStringAce(Properties request, String sddl) {
      return sddl.replace("(D;;WP;;;" + STRANGER + ")", "");
    }
  }

  @BeforeEach
  void makeGpo() {
    admins = DC1.wellKnown("Domain Admins");
    user = ou.userWithPassword("Zoë", "sAMAccountName", unique("東京"));
    dacl = List.of(
        ace(DENY, 0, 0x20, STRANGER), ace(ALLOW, 0, FULL_CONTROL, admins.sid()), ace(ALLOW, 0, READ, user.sid()));
    gpo = DirectoryAce.protect(gpo(unique("Secured")), dacl.toArray(new DirectoryAce[0]));
  }

  @Test
  void listsEntriesInOrderByName() {
    assertEquals(list(properties("AceType", "Deny", "AccessMask", "32", "Trustee", STRANGER),
                     properties("AceType", "Allow", "AccessMask", "983551", "Trustee", "EXAMPLE\\Domain Admins"),
                     properties("AceType", "Allow", "AccessMask", "131220", "Trustee", "EXAMPLE\\" + user.account())),
        handler.GetObjectPermissions(gpo.dn(), connection(), errors));
    assertEquals(list(), handler.GetObjectPermissions(DELETED_GPO, connection(), errors));
    errors.assertOnly("SEVERE", "80072030", "");
  }

  @Test
  void addsAndRemovesEntriesAndAnswersForEach() {
    Properties result = set(connection(), permission("APPLY", DENY, 0x10000, user.sid()),
        permission("apply", ALLOW, READ, "S-1-1-0", "IS_RESOLVED", "true", "TARGET_NAME", "EXAMPLE\\nobody"),
        permission("apply", ALLOW_OBJECT, CONTROL_ACCESS, "S-1-1-0", "ACE_TYPE_FLAG", 1L, "PERMISSION_GUID", "junk"),
        permission("apply", ALLOW_OBJECT, CONTROL_ACCESS, "echoed", "ACE_TYPE_FLAG", 1L, "PERMISSION_GUID",
            APPLY_POLICY, "IS_RESOLVED", "TRUE", "TARGET_NAME", "EXAMPLE\\" + user.account(), "INHERIT_TYPE_FLAG", 2L),
        permission("remove", ALLOW, READ, STRANGER), permission("", DENY, 0x20, STRANGER, "INHERIT_TYPE_FLAG", 2L),
        permission("replace", ALLOW, READ, user.sid(), "SHOULD_REPLACE", true));

    errors.assertNone();
    assertEquals(List.of(ace(DENY, 0, 0x10000, user.sid()), dacl.get(1),
                     ace(ALLOW_OBJECT, CONTAINER_INHERIT, CONTROL_ACCESS, user.sid(), APPLY_POLICY, null)),
        daclOf(gpo));
    List<?> added = (List<?>) result.get("Added");
    assertEquals(List.of("", "80070534", "80070057", ""), column(added, "ERROR_CODE"));
    assertEquals(properties("TARGET_SID", "echoed", "RESULT", "success", "ERROR_CODE", ""), added.get(3));
    assertEquals(List.of("80004005", ""), column((List<?>) result.get("Removed"), "ERROR_CODE"));
  }

  @Test
  void aGuidNamesTheObjectTypeOnlyWhenItsFlagSaysSo() {
    set(connection(), permission("apply", ALLOW_OBJECT, CONTROL_ACCESS, user.sid(), "PERMISSION_GUID", APPLY_POLICY),
        permission(
            "apply", ALLOW_OBJECT, CONTROL_ACCESS, STRANGER, "ACE_TYPE_FLAG", 1L, "PERMISSION_GUID", APPLY_POLICY));

    errors.assertNone();
    assertEquals(List.of(dacl.get(0), dacl.get(1), dacl.get(2), ace(ALLOW_OBJECT, 0, CONTROL_ACCESS, user.sid()),
                     ace(ALLOW_OBJECT, 0, CONTROL_ACCESS, STRANGER, APPLY_POLICY, null)),
        daclOf(gpo));
  }

  @Test
  void reportsADaclThatCannotBeReadOrWritten() {
    Properties grant = permission("apply", ALLOW, FULL_CONTROL, user.sid());
    assertEquals(properties(), groupPolicy.SetObjectPermissions(DELETED_GPO, list(grant), connection(), errors));
    try (StrictFront front = StrictFront.start()) {
      front.fail(1, request -> request.attributes().contains("nTSecurityDescriptor"), BUSY);
      assertEquals(properties("Added", list(), "Removed", list()), set(front.connection(), grant));
    }
    set(connection().as(user), grant);

    assertEquals(list("80072030", "8007200e", "80070005"), errors.codes());
    assertEquals(dacl, daclOf(gpo));
  }

  @Test
  @Tag("windows")
  void showsJavaTheDaclAsTextAndRefusesAnAnswerWithoutOne() {
    for (String useless : list("", null, "D:(junk", "O:BA", "D:NO_ACCESS_CONTROL")) {
      Editor editor = new Editor(sddl -> useless, false);
      assertEquals(0, edit(editor), useless);
      assertEquals("(D;;WP;;;" + STRANGER + ")(A;;CCDCLCSWRPWPDTLOCRSDRCWDWO;;;" + admins.sid() + ")(A;;LCRPLORC;;;"
              + user.sid() + ")",
          editor.shown.replaceFirst("^D:P(AI)?", ""));
    }
    log.assertLacks("impersonate starts");
    errors.assertNone();
  }

  @Test
  void writesOnlyTheDaclThatJavaEditedAsText() {
    byte[] rest = gpo.descriptor(AdObject.OWNER | AdObject.GROUP | AdObject.SACL);
    UnaryOperator<String> dropStranger = sddl -> sddl.replace("(D;;WP;;;" + STRANGER + ")", "");
    Editor undoing = new Editor(dropStranger, true);
    assertEquals(1, edit(undoing));
    assertEquals(dacl, daclOf(gpo));

    Editor keeping = new Editor(dropStranger, false);
    assertEquals(1, edit(keeping));
    assertEquals(dacl.subList(1, 3), daclOf(gpo));
    assertEquals(List.of(2, 1), List.of(undoing.asked, keeping.asked));
    assertArrayEquals(rest, gpo.descriptor(AdObject.OWNER | AdObject.GROUP | AdObject.SACL));
    errors.assertNone();
  }

  @Test
  void anEditorWithoutRemoveAceKeepsTheWrittenEdit() {
    assertEquals(
        1, groupPolicy.SetSDDLPermissions(properties("gpoDN", gpo.dn()), new EditOnly(), connection(), errors));
    assertEquals(dacl.subList(1, 3), daclOf(gpo));
    errors.assertNone();
  }

  @Test
  void reportsEachDistinctEntryOfWholeGpos() {
    DirectoryAce.grant(gpo.set("url", "only"), ace(ALLOW, CONTAINER_INHERIT, READ, user.sid()));
    String filter = "(name=" + gpo.name() + ")";
    groupPolicy.GetGPOPermissions(filter, connection(), listener, list("url"), errors);
    assertEquals(List.of(), listener.rows());

    groupPolicy.GetGPOPermissions(
        filter, connection(), listener.stopAfter(1), list("url", "nTSecurityDescriptor"), errors);

    listener.assertColumn("Trustee", STRANGER, admins.sid(), user.sid());
    assertEquals(properties("url", "only", "owner", "EXAMPLE\\Domain Admins", "Trustee", STRANGER, "TrusteeName",
                     STRANGER, "TrusteeType", "-", "AceType",
                     "tirn.native.reports.ntfs_reports.permissions.accesstype_deny", "AccessMask", "32"),
        listener.row("Trustee", STRANGER));

    reset();
    groupPolicy.GetGPOPermissions("(broken", connection(), listener, list("name"), errors);
    errors.assertOnly("SEVERE", "8007203e", "tirn.reports.native.failure.authentication");
  }

  @Test
  @Tag("windows") // Wine cannot impersonate anyone, and says so with a code of its own.
  void doesNothingWhenTheLogonFails() {
    Machine.local().fail("impersonation.logon", 1326);

    assertEquals(list(), handler.GetObjectPermissions(gpo.dn(), connection(), errors));
    assertEquals(properties(), set(connection(), permission("remove", DENY, 0x20, STRANGER)));
    assertEquals(0, edit(new Editor(sddl -> "D:(A;;GA;;;WD)", false)));
    groupPolicy.GetGPOPermissions("(name=*)", connection(), listener, list("nTSecurityDescriptor"), errors);

    String code = OS.WINDOWS.isCurrentOs() ? "6" : "52e";
    assertEquals(list(code, code, code), errors.codes());
    assertEquals(List.of(), listener.rows());
    assertEquals(dacl, daclOf(gpo));
  }

  private Properties set(Properties connection, Properties... permissions) {
    return groupPolicy.SetObjectPermissions(gpo.dn(), list(permissions), connection, errors);
  }

  private int edit(Editor editor) {
    return groupPolicy.SetSDDLPermissions(properties("gpoDN", gpo.dn()), editor, connection(), errors);
  }

  private static Properties permission(String action, long type, long mask, String sid, Object... pairs) {
    Properties permission = properties("TARGET_TYPE", action, "ACE_TYPE", type, "ACCESS_MASK", mask, "TARGET_SID", sid,
        "IS_RESOLVED", "false", "TARGET_NAME", "Guest", "INHERIT_TYPE_FLAG", 0L, "ACE_TYPE_FLAG", 0L);
    permission.putAll(properties(pairs));
    return permission;
  }
}
