package natives.permissions;

import static java.util.stream.Collectors.toList;
import static org.junit.jupiter.api.Assertions.*;
import static support.Controller.DC1;
import static support.NtfsRows.*;
import static support.Values.*;

import java.time.Instant;
import java.util.ArrayList;
import java.util.List;
import java.util.Properties;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import support.AdObject;
import support.Machine;
import support.NativeTest;
import support.RecordingListener;

/** The reports that choose folders by their protection, or by what a trustee may do. */
class NtfsReportsTest extends NativeTest {
  private static final String ROOT = "C:\\Data";
  private static final String NO_ACCESS = "tirn.reports.ntfs.native.failure.access_path";
  private static final int FULL = 0x1F01FF;

  private AdObject ann;
  private AdObject inner;
  private AdObject outer;
  private Machine server;
  private String share;

  @BeforeAll
  void makeAccounts() {
    ann = sharedOu.user("Ann");
    inner = sharedOu.group("Inner").addMembers(ann);
    outer = sharedOu.group("Outer").addMembers(inner);
  }

  @BeforeEach
  void makeServer() {
    server = Machine.create("fs1").share("Data", ROOT, "security", "O:BAD:" + allow("", 9, STRANGER));
    server.security(ROOT, "O:" + ann.sid() + "D:P" + allow("OICI", FULL, ann.sid()));
    share = server.unc("Data");
  }

  private void subfolder(String name, String dacl) {
    server.folder(ROOT + "\\" + name).security(ROOT + "\\" + name, "D:" + dacl);
  }

  private void anyControl(ArrayList<String> sids, String permission, int depth, boolean withShare, Properties options) {
    reset();
    handler.GetFilesOverAnyControl(
        connection(), share, ann.dn(), sids, null, permission, depth, withShare, options, listener, errors);
  }

  private List<String> folders() {
    return listener.column("Name").stream().distinct().collect(toList());
  }

  @Test
  void findsProtectedFolders() {
    subfolder("inherits\\own", "P" + deny("CI", 0x80010000, STRANGER) + allow("", 2, ann.sid()));
    subfolder("open", "PNO_ACCESS_CONTROL");

    handler.GetNonInheritableFiles(connection(), share, null, true, listener, errors);

    errors.assertNone();
    assertEquals(
        List.of(share, share, share + "\\inherits\\own", share + "\\inherits\\own"), listener.column("Location"));
    assertEquals(List.of(FULL, 9, 0x80010000, 2), masks(listener.rows()));
    assertEquals(List.of("folder", "share", "folder", "folder"), listener.column("permissionType"));
    assertEquals(List.of(ann.account(), "null", "Administrators", "Administrators"), listener.column("Owner name"));
    assertEquals(lists("sid", STRANGER, "aceType", KEY + "accesstype_deny", "permissionStr", KEY + "accessperm_delete",
                     "appliesTo", KEY + "appliesto_this_folder_and_subfolders", "isInherited", KEY + "inherited_false"),
        entryOf(listener.rows().get(2)));
  }

  @Test
  void findsSubfoldersUnderFullControl() {
    subfolder("by everyone", allow("", FULL, EVERYONE));
    subfolder("by nested group", deny("", FULL, ann.sid()) + allow("", FULL, outer.sid()));
    subfolder("by primary group", allow("", FULL, DC1.wellKnown("Domain Users").sid()));
    subfolder("in two entries", allow("", 0x1F0000, ann.sid()) + allow("CI", 0x1FF, ann.sid()));
    subfolder("not by two trustees", allow("", 0x1F0000, ann.sid()) + allow("", 0x1FF, inner.sid()));
    subfolder("not generic", allow("", 0x10000000, ann.sid()));
    subfolder("not ours", deny("", FULL, ann.sid()) + allow("", FULL, STRANGER));
    subfolder("seen before", allow("", FULL, ann.sid()));
    listener = new RecordingListener() {
      @Override
      public boolean isDuplicateResultRow(Properties folder) {
        return value(folder, "Name").equals("seen before");
      }
    };

    handler.GetFilesOverFullControl(connection(), share, ann.dn(), null, listener, errors);

    errors.assertNone();
    listener.assertColumn("Name", "by everyone", "by nested group", "by nested group", "by primary group",
        "in two entries", "in two entries");

    reset();
    handler.GetFilesOverFullControl(connection(), share, "CN=Nobody," + ou.dn(), null, listener, errors);
    handler.GetFilesOverFullControl(connection(), share, ou.dn(), null, listener, errors);
    errors.assertNone();
    assertEquals(List.of(), folders());
    log.assertContains("Error Occured,Object Bind:80072030", "Error Occured,GetObjectAttributes:");
  }

  @Test
  void depthCountsTheRoot() {
    server.folder(ROOT + "\\a\\b");
    Object[][] cases = {{0, List.of("Data")}, {1, List.of("Data")}, {Integer.MIN_VALUE, List.of("Data")},
        {2, List.of("Data", "a")}, {-1, List.of("Data", "a", "b")}};
    for (Object[] each : cases) {
      anyControl(list(ann.sid()), "0", (int) each[0], false, null);
      assertEquals(each[1], folders(), "depth " + each[0]);
    }
  }

  @Test
  void choosesFoldersByMask() {
    subfolder("all", allow("", 6, EVERYONE));
    subfolder("more", allow("", 7, ann.sid()) + allow("", 1, STRANGER) + allow("", 2, STRANGER));
    Object[][] cases = {{"tirn.reports.common.permissions.FULL_control", null, List.of("Data")},
        {" 6 or so", null, List.of("all")}, {"any", null, List.of("Data", "all", "more")},
        {"any", properties("SelectedPermissions", properties(STRANGER, list(3L), EVERYONE, list(2L))),
            List.of("Data", "all")}};
    for (Object[] each : cases) {
      anyControl(list(ann.sid()), (String) each[0], -1, false, (Properties) each[1]);
      assertEquals(each[2], folders(), each[0] + " " + each[1]);
    }
    anyControl(list(), "0", -1, false, null);
    assertEquals(List.of(), folders());
  }

  @Test
  void optionsLeaveOutEntries() {
    server.security(ROOT, "D:" + deny("", 1, ann.sid()) + allow("", 2, EVERYONE) + allow("ID", 4, ann.sid()));
    Object[][] cases = {{"DenyPermissions", List.of(2, 4, 9)}, {"InheritedPermissions", List.of(1, 2, 9)},
        {"UnSelectedPermissions", List.of(1, 4, 9)}};
    for (Object[] each : cases) {
      anyControl(list(ann.sid()), "0", 1, true, properties(each[0], false));
      assertEquals(each[1], masks(listener.rows()), (String) each[0]);
    }
  }

  @Test
  void reportsEachUnreadableFolderWithItsOwnCodeAndGoesOn() {
    server.folder(ROOT + "\\a\\unseen").folder(ROOT + "\\b\\in");
    server.fail("files.describe", ROOT, 21)
        .fail("files.list", ROOT + "\\a", 5)
        .fail("files.readSecurity", ROOT + "\\b", 32);

    anyControl(list(ann.sid()), "0", -1, false, null);

    assertEquals(List.of("a", "in"), folders());
    assertEquals(List.of("15", "5", "20"), errors.codes());
    assertEquals(List.of(NO_ACCESS, NO_ACCESS, NO_ACCESS), errors.keys());
    assertEquals(List.of(share + "\\", share + "\\a\\*", share + "\\b"),
        errors.getEntries().stream().map(entry -> entry.detail).collect(toList()));
  }

  @Test
  void walksAsTheUserOrNotAtAll() {
    subfolder("a", "P" + allow("", 1, EVERYONE));
    subfolder("b", "P" + allow("", 1, EVERYONE));
    Properties connection = connection().with("DOMAIN_FLAT_NAME", "FLAT");

    handler.GetNonInheritableFiles(connection, share, null, false, listener.stopAfter(2), errors);
    assertEquals(List.of("FLAT\\Administrator"), server.identities("files.list"));
    assertEquals(List.of("FLAT\\Administrator", "EXAMPLE\\Administrator"), server.identities("files.readSecurity"));
    assertFalse(server.subjects("files.").contains(ROOT + "\\b"));

    reset();
    server.clearJournal();
    Machine.local().fail("impersonation.logon", 1326);
    handler.GetNonInheritableFiles(connection, share, null, false, listener, errors);
    errors.assertOnly("SEVERE", "52e", NO_ACCESS);
    assertEquals(List.of(), server.subjects("files."));
  }

  @Test
  void listsEveryFolderAsTheProcess() {
    server.folder(ROOT + "\\a\\in").folder(ROOT + "\\b").file(ROOT + "\\file", "");
    server.times(ROOT + "\\b", Instant.ofEpochSecond(1), Instant.ofEpochSecond(2), Instant.ofEpochSecond(3));

    List<?> rows = handler.GetFilesForShare(connection(), errors, share + "\\");

    errors.assertNone();
    assertEquals(List.of("a", "in", "b"), column(rows, "Name"));
    assertEquals(
        lists("Name", "b", "Location", share + "\\b", "Size", "0", "Type",
            "tirn.native.reports.ntfs_reports.folders_accessible_accounts.type_folder", "Creation Time",
            "116444736010000000", "Last Access Time", "116444736020000000", "Last Write Time", "116444736030000000"),
        rows.get(2));
    assertEquals(List.of(""), server.identities("files."));
  }
}
