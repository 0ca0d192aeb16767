package natives.permissions;

import static java.util.stream.Collectors.toList;
import static org.junit.jupiter.api.Assertions.*;
import static support.Controller.DC1;
import static support.NtfsRows.*;
import static support.Values.*;

import com.brimstaff.kol.vekt.common.server.cache.LRUCache;
import java.util.ArrayList;
import java.util.List;
import java.util.Properties;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import support.AdObject;
import support.Machine;
import support.NativeTest;

/** The reports on the permissions of a whole folder tree. */
class FolderTreeReportsTest extends NativeTest {
  private static final String ROOT = "C:\\Data";
  private static final String NO_ACCESS = "tirn.reports.native.ntfs_reports.perm_for_folders.failure_access_path";
  private static final String ONE_ENTRY = "D:P(A;OICI;FA;;;WD)";
  private static final int FULL = 0x1F01FF;

  private AdObject ann;
  private AdObject bob;
  private Machine server;
  private String share;

  @BeforeAll
  void makeUsers() {
    ann = sharedOu.user("Ann");
    bob = sharedOu.user("Bob");
  }

  @BeforeEach
  void makeServer() {
    server = Machine.create("fs1").share("Data", ROOT).security(ROOT, ONE_ENTRY);
    share = server.unc("Data");
  }

  private void report(int depth, Properties showOnly, Properties exclude, String... criteria) {
    reset();
    handler.GetFilesAndFolderPermissions(
        connection(), share, "", depth, listener, showOnly, exclude, list(criteria), errors);
  }

  private void reportPlainly(int depth) {
    reset();
    handler.GetNTFSPermissionsForFolders(connection(), share, depth, listener, errors);
  }

  /** The path of each row, without the share's. */
  private List<String> paths() {
    return entryColumn(listener.rows(), "inputName").stream().map(path -> path.replace(share, "")).collect(toList());
  }

  private static Properties option(String key) {
    return properties(key, false);
  }

  @Test
  void sendsOneRowForEachMergedEntry() {
    String sid = ann.sid();
    server.security(ROOT,
        "O:" + bob.sid() + "D:" + deny("", 0x80000000, sid) + allow("OICI", 0x10000, sid)
            + "(OA;;CR;00299570-246d-11d0-a768-00aa006e0529;;WD)" + allow("OICI", 0x80000, sid)
            + allow("CIID", 0x10000000, sid));
    Properties merged =
        lists("sid", sid, "permissionType", "folder", "owner", bob.account(), "accessMaskVal", "589824", "permission",
            lists("inputName", share, "isInherited", KEY + "inherited_false", "aceType", KEY + "accesstype_allow",
                "appliesTo", KEY + "appliesto_this_folder_subfolders_and_files", "permissionStr",
                KEY + "accessperm_delete," + KEY + "accessperm_take_ownership"));
    merged.put("criterias", list());

    for (Runnable call : List.<Runnable>of(() -> report(0, null, null), () -> reportPlainly(0))) {
      call.run();
      errors.assertNone();
      assertEquals(List.of(FULL, 0x90000, Integer.MIN_VALUE), masks(listener.rows()));
      assertEquals(merged, listener.rows().get(1));
      assertEquals(KEY + "inherited_true", entryColumn(listener.rows(), "isInherited").get(0));
      Properties denial = entryOf(listener.rows().get(2));
      assertEquals(KEY + "accesstype_deny", value(denial, "aceType"));
      assertEquals(4, value(denial, "permissionStr").split(",").length, "what generic read stands for");
      log.assertContains("Default Case");
    }
    assertEquals(List.of("EXAMPLE\\Administrator"), server.identities("files."));
  }

  @Test
  void walksToTheDepth() {
    server.folder(ROOT + "\\a\\b\\c").folder(ROOT + "\\\u00fc\u4e16").file(ROOT + "\\file", "");
    Object[][] cases = {{0, List.of("")}, {-5, List.of("")}, {1, List.of("", "\\a", "\\\u00fc\u4e16")},
        {2, List.of("", "\\a", "\\a\\b", "\\\u00fc\u4e16")},
        {-1, List.of("", "\\a", "\\a\\b", "\\a\\b\\c", "\\\u00fc\u4e16")}};
    for (Object[] each : cases) {
      report((int) each[0], null, null);
      assertEquals(each[1], paths(), "depth " + each[0]);
      reportPlainly((int) each[0]);
      assertEquals(each[1], paths(), "plain, depth " + each[0]);
    }
  }

  @Test
  void goesOnPastWhatItCannotRead() {
    server.folder(ROOT + "\\a\\unseen").folder(ROOT + "\\b\\in").folder(ROOT + "\\c").folder(ROOT + "\\d");
    server.security(ROOT + "\\c", "D:NO_ACCESS_CONTROL");
    server.fail("files.list", ROOT + "\\a", 5).fail("files.readSecurity", ROOT + "\\b", 32);
    // A folder whose attributes cannot be read is not hidden.
    server.fail("files.describe", ROOT, 5);

    report(-1, null, option("HiddenFolders"));
    assertEquals(List.of("", "\\a", "\\b\\in", "\\d"), paths());
    assertEquals(share + "\\a\\*", errors.assertOnly("WARNING", "5", NO_ACCESS).name);
    log.assertContains("Invalid File Handle for path " + share + "\\b ,Error Code: 20", share + "\\c ,Error Code: 0");

    reportPlainly(1);
    errors.assertOnly("WARNING", "5", NO_ACCESS);

    server.heal().fail("files.listEnd", ROOT, 64);
    reportPlainly(1);
    assertEquals(List.of("", "\\a", "\\b", "\\d"), paths());
    errors.assertOnly("WARNING", "40", NO_ACCESS);
  }

  @Test
  void stopsQuietlyWhenTheListenerIsComplete() {
    server.folder(ROOT + "\\a\\in").folder(ROOT + "\\b").fail("files.list", ROOT + "\\a", 5);

    handler.GetFilesAndFolderPermissions(
        connection(), share, null, -1, listener.stopAfter(2), null, null, list(), errors);

    errors.assertNone();
    assertEquals(List.of(ROOT, ROOT + "\\a"), server.subjects("files.readSecurity"));
  }

  @Test
  void followsLinksButNeverComesRound() {
    server.folder("C:\\Other\\in").security("C:\\Other", ONE_ENTRY).junction(ROOT + "\\a\\back", ROOT);
    server.junction(ROOT + "\\out", "C:\\Other").junction("C:\\Other\\in\\back", "C:\\Other");

    reportPlainly(-1);
    errors.assertNone();
    assertEquals(List.of("", "\\a", "\\a\\back", "\\out", "\\out\\in", "\\out\\in\\back"), paths());

    server.fail("files.identify", 50);
    reportPlainly(-1);
    assertEquals(List.of("", "\\a", "\\a\\back", "\\a\\back\\a", "\\a\\back\\a\\back", "\\a\\back\\out", "\\out",
                     "\\out\\in", "\\out\\in\\back"),
        paths());
  }

  @Test
  void optionsSelectEntries() {
    server.security(ROOT,
        "O:" + ann.sid() + "D:" + allow("", 1, ann.sid()) + allow("", 2, orphan()) + allow("", 3, STRANGER)
            + allow("ID", 4, bob.sid()) + deny("", 5, bob.sid()));
    Object[][] cases = {{option("OwnerPermissions"), List.of(1)}, {option("OrphanedPermissions"), List.of(2)},
        {option("InheritedPermissions"), List.of(4)}, {option("HiddenFolders"), List.of()},
        {properties("OwnerPermissions", "", "OrphanedPermissions", ""), List.of(1, 2)},
        {properties("SelectedPermissions", properties(bob.sid(), list(9L, 5L), STRANGER, list(0xFFFFFFFFL))),
            List.of(3, 5)},
        {properties("SelectedPermissions", properties()), List.of()}};
    for (Object[] each : cases) {
      report(0, (Properties) each[0], null);
      assertEquals(each[1], masks(listener.rows()), "show only " + each[0]);

      List<Integer> others = list(1, 2, 3, 4, 5);
      others.removeAll((List<?>) each[1]);
      report(0, null, (Properties) each[0]);
      assertEquals(others, masks(listener.rows()), "exclude " + each[0]);
    }
  }

  @Test
  void comparesEachFolderWithItsOwnParent() {
    String first = allow("", 1, EVERYONE);
    String second = allow("", 2, ann.sid());
    server.security("C:\\", "D:" + second).security(ROOT, "D:" + first + second);
    server.folder(ROOT + "\\a\\in").security(ROOT + "\\a", "D:" + second).security(ROOT + "\\a\\in", "D:" + first);
    server.folder(ROOT + "\\b").security(ROOT + "\\b", "D:" + first + allow("", 3, ann.sid()));
    Properties sameAsParent = option("ParentFolderPermissions");

    report(-1, sameAsParent, null);
    assertEquals(List.of("", "", "\\a", "\\b"), paths());
    assertEquals(List.of(1, 2, 2, 1), masks(listener.rows()));
    log.assertContains("Parent folder path is empty.");

    reset();
    handler.GetFilesAndFolderPermissions(
        connection(), share, server.unc("C$"), -1, listener, null, sameAsParent, list(), errors);
    assertEquals(List.of("", "\\a\\in", "\\b"), paths());
    assertEquals(List.of(1, 1, 3), masks(listener.rows()));
  }

  @Test
  void leavesOutHiddenFoldersButWalksAHiddenRoot() {
    server.folder(ROOT + "\\a\\in").folder(ROOT + "\\b");
    server.attributes(ROOT, Machine.HIDDEN).attributes(ROOT + "\\a", Machine.HIDDEN);

    report(-1, null, option("HiddenFolders"));
    assertEquals(List.of("\\b"), paths());
    report(-1, option("HiddenFolders"), null, "17");
    assertEquals(List.of("", "\\a"), paths());
    listener.assertColumn("criterias", "17", "17");
  }

  @Test
  void marksTheCriteriaThatEachRowMeets() {
    server.security(ROOT,
        "D:" + allow("", FULL, EVERYONE) + deny("", 1, EVERYONE) + allow("", FULL, orphan()) + allow("", 1, STRANGER)
            + allow("ID", 1, ann.sid()));
    server.folder(ROOT + "\\own").security(ROOT + "\\own", "D:P" + allow("", 1, ann.sid()));

    report(1, null, option("InheritedPermissions"), "22", "17", "18", "18", "19", "20", "21", "abc");

    assertEquals(List.of(list("18", "18"), list(), list("21"), list("20"), list("22")),
        listener.rows().stream().map(row -> row.get("criterias")).collect(toList()));
  }

  @Test
  void replacesGroupsByTheirMembersAndHandsTheCacheBack() {
    AdObject group = ou.group("Outer").addMembers(ann, ou.group("Inner").addMembers(bob));
    String localGroup = "S-1-5-21-7-8-9-1001";
    Machine.of(DC1).set("accounts", localGroup, "4,DC1\\Local");
    server.folder(ROOT + "\\a")
        .security(ROOT,
            "D:P" + allow("OICI", 1, group.sid()) + allow("OICI", 2, ann.sid()) + allow("OICI", 4, EVERYONE)
                + allow("OICI", 8, ou.group("Empty").sid()) + allow("OICI", 16, localGroup));
    Properties options = option("EffectivePermissions");

    report(1, options, null);
    errors.assertNone();
    List<String> each = List.of(ann.sid() + " 3", bob.sid() + " 1", EVERYONE + " 4");
    List<String> twice = new ArrayList<>(each);
    twice.addAll(each);
    assertHolds(
        listener.rows().stream().map(row -> value(row, "sid") + " " + value(row, "accessMaskVal")).collect(toList()),
        twice.toArray());
    assertEquals(1, log.containing("NOT present in the cache. :: " + group.sid()).size());
    assertEquals(1, log.containing("Error in getting the Group Object").size(), "a group that cannot be read");
    List<String> lookedUp = Machine.of(DC1).subjects("accounts.lookupSid");
    assertEquals(lookedUp.stream().distinct().collect(toList()), lookedUp);
    assertEquals("test", options.get("test"));
    assertTrue(options.get("groupSIDVsMembersSID") instanceof LRUCache);

    group.remove("member", ann.dn());
    report(0, options, null);
    assertEquals("3", value(listener.row("sid", ann.sid()), "accessMaskVal"), "the members of the earlier call");
  }

  @Test
  void detailsAreTheExplicitEntriesOfFilesAndFolders() {
    server.file(ROOT + "\\a\\file", "")
        .security(ROOT + "\\a\\file",
            "D:" + deny("", 0x10000, STRANGER) + allow("", 1, orphan()) + allow("", 1, ann.sid())
                + allow("", 2, ann.sid()) + allow("ID", FULL, EVERYONE));

    handler.GetPermissionsDetails(connection(), share, listener, errors);

    errors.assertNone();
    assertEquals(List.of(EVERYONE, STRANGER, ann.sid(), ann.sid()), listener.column("sid"));
    assertEquals(lists("sid", STRANGER, "permission",
                     lists("inputName", share + "\\a\\file", "aceType", KEY + "accesstype_deny", "isInherited",
                         KEY + "inherited_false", "appliesTo", KEY + "appliesto_this_folder_only", "permissionStr",
                         KEY + "accessperm_delete")),
        listener.rows().get(1));
  }

  @Test
  void readsNothingAfterAFailedLogonOrABadArgument() {
    handler.GetFilesAndFolderPermissions(connection(), share, "", 0, listener, null, null, null, errors);
    errors.assertOnly("SEVERE", "80070057");

    Machine.local().fail("impersonation.logon", 1326);
    report(-1, null, null);
    errors.assertOnly("WARNING", "52e", NO_ACCESS);
    reportPlainly(-1);
    errors.assertOnly("WARNING", "52e", NO_ACCESS);
    assertEquals(List.of(), server.subjects("files."));
  }
}
