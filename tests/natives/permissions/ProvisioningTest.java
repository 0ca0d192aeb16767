package natives.permissions;

import static org.junit.jupiter.api.Assertions.*;
import static support.DirectoryAce.*;
import static support.Values.*;

import java.util.Collections;
import java.util.List;
import java.util.Map;
import java.util.Properties;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import support.AdObject;
import support.Hosts;
import support.Machine;
import support.NativeTest;

/** Making, copying, sharing and removing folders, and their DACLs. */
class ProvisioningTest extends NativeTest {
  private static final String FOLDER_KEY = "tirn.user_mgmt.native.failure.setting_folder_permission";
  private static final long READ = 0x120089, FULL = 0x1F01FF, PROTECT = 0x80000000L, UNPROTECT = 0x20000000L;
  private static final long GRANT_MODE = 1, DENY_MODE = 3;
  private static final String HOME = "C:\\Data\\Home";

  private AdObject ann;
  private String nobody;
  private Machine server;
  private String home;
  private String fresh;

  @BeforeAll
  void makeUser() {
    ann = sharedOu.user("Ann");
    nobody = sharedOu.child("Nobody").dn();
  }

  @BeforeEach
  void makeServer() {
    server = Machine.create("fs1.example.test").share("Data", "C:\\Data").security("C:\\Data", "D:P(A;OICI;FA;;;BA)");
    server.file(HOME + "\\a.txt", "a").file(HOME + "\\Sub\\b.txt", "b");
    home = server.unc("Data", "Home");
    fresh = server.unc("Data", "New");
  }

  @Test
  void newFolderInheritsOrHasJustTheRowsReversedAndKeepsThem() {
    assertEquals(1, handler.CreateFolder(connection(), fresh, errors));
    assertEquals(1, management.CreateFolderAll(connection(), fresh + "\\Plain", list(), 0, errors));
    assertNull(server.security("C:\\Data\\New\\Plain"));

    Properties bySid = aceRow(DENY, READ, "SID", EVERYONE, "DN", ann.dn());
    Properties unknown = aceRow(ALLOW, FULL, "DN", nobody);
    assertEquals(1,
        management.CreateFolderAll(connection(), fresh + "\\Own",
            list(bySid, unknown, aceRow(ALLOW, FULL), aceRow(AUDIT, FULL, "SID", EVERYONE),
                aceRow(ALLOW, FULL, "DN", ann.dn())),
            0, errors));
    String own = "D:PAI(A;OICI;FA;;;" + ann.sid() + ")(D;OICI;FR;;;WD)";
    assertEquals(own, server.dacl("C:\\Data\\New\\Own"));
    assertEquals(1, management.CreateFolderAll(connection(), fresh + "\\Closed", list(unknown), 0, errors));
    assertEquals("D:PAI", server.dacl("C:\\Data\\New\\Closed"));

    // What the parent hands down later reaches only the folder that inherits.
    assertEquals(1, management.AddACEs(connection(), list(aceRow(ALLOW, READ, "SID", EVERYONE)), fresh, errors));
    assertEquals("D:AI(A;OICIID;FR;;;WD)(A;OICIID;FA;;;BA)", server.dacl("C:\\Data\\New\\Plain"));
    assertEquals(own, server.dacl("C:\\Data\\New\\Own"));
    assertEquals("D:PAI", server.dacl("C:\\Data\\New\\Closed"));
    errors.assertNone();

    assertEquals(0, handler.CreateFolder(connection(), fresh + "\\No\\Parent", errors));
    assertEquals("example.test", errors.assertOnly("SEVERE", "3").name);
    assertEquals(List.of("EXAMPLE\\Administrator"), server.identities("files."));
  }

  @Test
  void addedEntriesGoInFrontEvenOfDenials() {
    server.security(HOME, "D:P(D;;FW;;;BU)").security(HOME + "\\a.txt", "D:PNO_ACCESS_CONTROL");
    var rows = list(aceRow(ALLOW, READ, "SID", EVERYONE), aceRow(ALLOW, FULL, "DN", ann.dn()));

    assertEquals(1, management.AddACEs(connection(), rows, home, errors));
    assertEquals("D:PAI(A;OICI;FA;;;" + ann.sid() + ")(A;OICI;FR;;;WD)(D;;FW;;;BU)", server.dacl(HOME));
    assertEquals(1, management.AddACEs(connection(), rows, home + "\\a.txt", errors));
    assertEquals(List.of(HOME), server.subjects("files.writeSecurity"));

    server.fail("files.writeSecurity", 5);
    assertEquals(0, management.AddACEs(connection(), rows, home, errors));
    errors.assertOnly("SEVERE", "5", FOLDER_KEY);
  }

  @Test
  void aRowWhoseGuidCannotBeReadAddsNoEntry() {
    server.security(HOME, "D:P(A;;FA;;;BA)");
    Properties misspelt = aceRow(ALLOW_OBJECT, READ, "SID", EVERYONE);
    misspelt.putAll(properties("PERMISSION_GUID", RESET_PASSWORD, "APPLIES_GUID", "{not a GUID}"));

    assertEquals(
        1, management.AddACEs(connection(), list(misspelt, aceRow(DENY, READ, "SID", EVERYONE)), home, errors));
    assertEquals("D:PAI(D;OICI;FR;;;WD)(A;;FA;;;BA)", server.dacl(HOME));
    log.assertContains("Error in Adding Access Allowed Object ACE and the Error is");
    errors.assertNone();
  }

  @Test
  void folderStopsAndResumesInheriting() {
    assertEquals(1, management.SetFolderPermission(connection(), null, PROTECT, home, errors));
    assertEquals(1, management.SetFolderPermission(connection(), null, 0, home, errors));
    assertEquals("D:PAI(A;OICI;FA;;;BA)", server.dacl(HOME));
    assertEquals(1, management.SetFolderPermission(connection(), null, UNPROTECT, home, errors));
    assertEquals("D:AI(A;OICI;FA;;;BA)(A;OICIID;FA;;;BA)", server.dacl(HOME));

    assertEquals(0, management.SetFolderPermission(connection(), null, PROTECT, fresh, errors));
    assertEquals(0, management.SetFolderPermission(connection(), null, AdObject.SACL, home, errors));
    assertEquals(list("2", "57"), errors.codes());
    assertEquals(list(FOLDER_KEY, FOLDER_KEY), errors.keys());
  }

  @Test
  void removalTakesNoWildcardAndKeepsTheFolderOfAShareThatStays() {
    for (String path : list(server.unc("Data", "*"), "")) {
      management.RemoveFolder(connection(), path, errors);
      management.RemoveSharedFolder(connection(), server.host, "Data", path, errors);
    }
    management.RemoveSharedFolder(connection(), server.host, "Home", home, errors);
    assertEquals(list("7b", "7b", "3", "3", "906"), errors.codes());
    assertTrue(server.hasShare("Data"));
    assertTrue(server.exists(HOME + "\\Sub\\b.txt"));

    reset();
    management.RemoveFolder(connection(), home + "\\Sub", errors);
    assertEquals(list("a.txt"), server.list(HOME));
    management.RemoveSharedFolder(connection(), server.share("Home", HOME).host, "Home", home, errors);
    errors.assertNone();
    assertFalse(server.hasShare("Home"));
    assertEquals(list(), server.list("C:\\Data"));
  }

  @Test
  void movesCopyWithSecurityAndKeepTheSource() {
    server.security(HOME + "\\Sub", "D:P(A;OICI;FR;;;WD)").file(HOME + "\\locked.txt", "");
    server.fail("files.copy", HOME + "\\locked.txt", 32);

    assertEquals(0, management.MoveFilesOnly(connection(), home, fresh + "\\Files", errors));
    assertEquals(list("a.txt"), server.list("C:\\Data\\New\\Files"));
    assertEquals(1, management.MoveFolder(connection(), home, fresh + "\\Deep\\Tree", errors));
    assertEquals("b", server.text("C:\\Data\\New\\Deep\\Tree\\Sub\\b.txt"));
    assertEquals("D:PAI(A;OICI;FR;;;WD)", server.dacl("C:\\Data\\New\\Deep\\Tree\\Sub"));
    assertEquals(list("a.txt", "locked.txt", "Sub"), server.list(HOME));
    errors.assertNone();
  }

  @Test
  void failedCopyNeverReadsAsAMove() {
    server.fail("files.copy", HOME + "\\Sub\\b.txt", 112);
    assertEquals(0, management.MoveFolder(connection(), home, fresh, errors));
    assertEquals(1, management.MoveFilesOnly(connection(), home + "\\Sub", fresh, errors));
    String homeAgain = server.unc("C$", "Data", "Home");
    assertEquals(0, management.MoveFolder(connection(), home, homeAgain, errors));
    assertEquals(1, management.MoveFilesOnly(connection(), home, homeAgain, errors));
    assertEquals(list("70", "70", "57", "57"), errors.codes());

    Properties down = connection().controllers(Hosts.REFUSING);
    assertEquals(0, management.MoveFolder(down, home, fresh, errors));
    assertEquals(1, management.MoveFilesOnly(down, home, fresh, errors));
    assertEquals(1, management.MoveFilesOnly(connection(), null, fresh, errors));
  }

  @Test
  void newShareHasTheMergedRows() {
    var rows = list(
        shareRow(GRANT_MODE, FULL, ann.dn()), shareRow(GRANT_MODE, FULL, nobody), shareRow(DENY_MODE, READ, ann.dn()));
    handler.ShareFolder(connection(), server.host, "Home$", HOME, rows, errors);

    assertEquals(Map.of("name", "Home$", "path", HOME, "type", "0", "remark", "", "maxUses", "4294967295", "security",
                     "D:(D;;FR;;;" + ann.sid() + ")(A;;FA;;;" + ann.sid() + ")"),
        server.shareInfo("Home$"));
    assertEquals(properties("name", "Home$", "localPath", HOME),
        handler.GetShareFolderInfo(connection(), server.host, "home$", errors));
    errors.assertNone();

    handler.ShareFolder(connection(), server.host, "Home$", HOME, rows, errors);
    handler.ShareFolder(connection(), server.host, "Odd", HOME, list(shareRow(9, FULL, ann.dn())), errors);
    assertEquals(list("846", "57"), errors.codes());

    reset();
    assertEquals(properties(), handler.GetShareFolderInfo(connection(), server.host, "Odd", errors));
    assertEquals("Odd", errors.assertOnly("SEVERE", "906").name);
  }

  @Test
  void absenceIsNoErrorButADenialIs() {
    assertEquals(1, handler.IsFolderExists(connection(), home, errors));
    assertEquals(0, handler.IsFolderExists(connection(), fresh, errors));
    errors.assertNone();

    server.fail("files.describe", 5);
    assertEquals(0, handler.IsFolderExists(connection(), home, errors));
    errors.assertOnly("SEVERE", "5");
  }

  @Test
  void nothingIsTouchedWithoutAConnectionOrALogon() {
    assertAllFail(connection().controllers(Hosts.REFUSING), "8007203a");
    log.assertContains("create native", "Delete Folder", "Delete Shared Folder");
    Machine.local().fail("impersonation.logon", 1326);
    assertAllFail(connection(), "52e");
  }

  private void assertAllFail(Properties connection, String code) {
    reset();
    assertEquals(0, handler.CreateFolder(connection, fresh, errors));
    assertEquals(0, management.CreateFolderAll(connection, fresh, null, 0, errors));
    management.RemoveFolder(connection, home, errors);
    management.RemoveSharedFolder(connection, server.host, "Data", home, errors);
    assertEquals(1, management.MoveFilesOnly(connection, home, fresh, errors));
    assertEquals(0, management.MoveFolder(connection, home, fresh, errors));
    assertEquals(0, handler.IsFolderExists(connection, home, errors));
    handler.ShareFolder(connection, server.host, "Home", HOME, list(), errors);
    assertEquals(properties(), handler.GetShareFolderInfo(connection, server.host, "Data", errors));
    assertEquals(0, management.AddACEs(connection, list(), home, errors));
    assertEquals(0, management.SetFolderPermission(connection, null, PROTECT, home, errors));

    assertEquals(Collections.nCopies(11, code), errors.codes());
    assertEquals(List.of(), server.subjects(""));
  }

  private static Properties aceRow(long type, long mask, Object... trustee) {
    Properties row = properties(trustee);
    row.putAll(properties("ACE_TYPE", type, "ACCESS_MASK", mask, "INHERIT_TYPE_FLAG", 3L));
    return row;
  }

  private static Properties shareRow(long mode, long mask, String dn) {
    return properties("ACCESS_TYPE", mode, "ACCESS_MASK", mask, "TRUSTEE_TYPE", 1L, "DN", dn);
  }
}
