package natives.permissions;

import static java.nio.charset.StandardCharsets.UTF_16LE;
import static java.nio.charset.StandardCharsets.UTF_8;
import static java.util.stream.Collectors.toList;
import static org.junit.jupiter.api.Assertions.*;
import static support.DirectoryAce.*;
import static support.Values.*;

import java.nio.charset.Charset;
import java.time.Instant;
import java.util.ArrayList;
import java.util.List;
import java.util.Properties;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import support.Machine;
import support.NativeTest;

/** Listings, permission changes and DFS. */
class FileServerTest extends NativeTest {
  private static final String FAILED = "tirn.mgmt.fileserver.perm_mgmt.error_occured_while_setting_permission";
  private static final String RESULTS = "C:\\results.txt";
  private static final String ANN = "S-1-5-21-1-2-3-1001", BOB = "S-1-5-21-1-2-3-1002";
  private static final int READ = 0x120089, FULL = 0x1F01FF;

  private static final String TOP = "C:\\Data\\Top", SUB = TOP + "\\Sub", DEEP = SUB + "\\Deep", FILE = TOP + "\\z.txt";
  private static final String ANN_READS = "(A;;FR;;;" + ANN + ")", BOB_OWNS = "(A;;FA;;;" + BOB + ")";
  private static final String INHERITED = "(A;OICIID;FA;;;BA)";

  private Machine server;
  private Machine local;
  private String top;

  @BeforeEach
  void makeTree() {
    local = Machine.create("localhost");
    server = Machine.create("fs1.example.test").share("Data", "C:\\Data").folder(DEEP).file(FILE, "text");
    server.security("C:\\Data", "D:P(A;OICI;FA;;;BA)");
    for (String folder : list(TOP, SUB, DEEP)) {
      server.security(folder, "D:AI" + BOB_OWNS + INHERITED);
    }
    top = server.unc("Data", "Top");
  }

  @Test
  void listingsAppendInTheEncodingOfEachCall() {
    Instant time = Instant.ofEpochSecond(1_000_000_000);
    server.file(SUB + "\\ü;€.txt", "").attributes(SUB + "\\ü;€.txt", Machine.HIDDEN).folder(DEEP + "\\Unlisted");
    server.times(DEEP, time, time, time).times(SUB + "\\ü;€.txt", time, time, time);
    String sub = top + "\\Sub";
    String rows = "id;Deep;" + sub + "\\Deep;DIRECTORY;126444736000000000%1$s\r\n"
        + "id;ü;€.txt;" + sub + "\\ü;€.txt;FILE;126444736000000000%1$s\r\n";

    handler.GetSubDirectoryList(connection(), "id", sub + "\\", RESULTS, "six", ";", errors);
    assertResults(UTF_16LE, String.format(rows, ";six"));

    local = Machine.create("localhost").file(RESULTS, "before\r\n");
    handler.GetSubDirectoryList(connection(), "id", sub, RESULTS, null, ";", errors);
    handler.GetSubDirectoryList(connection(), "id", top + "\\Missing", RESULTS, null, ";", errors);
    assertResults(UTF_8, "before\r\n" + String.format(rows, ""));
    log.assertContains("Invalid Handle,path: " + top + "\\Missing\\*");
    errors.assertNone();
    assertEquals(List.of("EXAMPLE\\Administrator"), server.identities("files."));
  }

  @Test
  void sharesCarryTheNameUnderWhichTheServerAnswered() {
    server.fail("shares.bind", "fs1", 53).fail("shares.bind", "fs1.EXAMPLE", 53);
    handler.GetShares(connection(), "id", "fs1", RESULTS, null, "%s", errors);
    server.fail("shares.bind", 5);
    handler.GetShares(connection(), "id", "fs1", RESULTS, null, "|", errors);

    assertResults(UTF_8, "id%sData%s\\\\fs1.example.test\\Data%sSHARE%s-\r\nid|Data|\\\\fs1\\Data|SHARE|\r\n");
    errors.assertNone();
  }

  @Test
  void depthLimitsTheChangeAndOnlyTheFolderReachesTheFile() {
    handler.ModifyPermissions(
        connection(), "id", annReads(), folder(), properties(), 1, RESULTS, null, listener, errors, "", "¦");

    errors.assertNone();
    assertRows("Name 0", "Sub 0", "z.txt 0");
    assertEquals(list(top, top + "\\Sub", top + "\\z.txt"), listener.column("FOLDER_PATH"));
    assertResults(UTF_16LE, "id¦Name¦" + top + "¦f7¦read¦0\r\n");
    assertDacl(BOB_OWNS + ANN_READS + INHERITED, TOP, SUB);
    assertDacl(ANN_READS + "(A;ID;FA;;;BA)", FILE);
    assertDacl(BOB_OWNS + INHERITED, DEEP);
    assertEquals(List.of("EXAMPLE\\Administrator"), server.identities("files."));
  }

  @Test
  void eachRowGetsItsOwnTrusteesCode() {
    ArrayList<Properties> permissions = list(
        trustee(BOB, ace("same", "add", ALLOW, FULL), ace("absent", "delete", DENY, READ), ace("odd", "add", 9, READ)),
        trustee(ANN, ace("same", "add", ALLOW, READ)));

    modify(permissions, folder(), properties(), 0);

    assertRows("Name -1", "Name -2", "Name -3", "Name 0");
    assertResults(UTF_8, topRow("same", -1) + topRow("absent", -2) + topRow("odd", -3) + topRow("same", 0));
  }

  @Test
  void wholeTreeTakesInDfsLinksButNotJunctions() {
    Machine other = Machine.create("fs2.example.test").folder("C:\\Target\\Inner");
    server.folder("C:\\Outside\\Private").junction(TOP + "\\Junction", "C:\\Outside");
    server.dfsLink(TOP + "\\Link", other, "C:\\Target");

    modify(annReads(), folder(), properties(), -1);
    assertRows("Name 0", "Link 0", "Inner 0", "Sub 0", "Deep 0", "z.txt 0");
    assertTrue(other.dacl("C:\\Target\\Inner").contains(ANN_READS));

    modify(list(), folder(), properties("ApplyInherit", true), 0);
    assertNull(server.security("C:\\Outside"));
    assertNull(server.security("C:\\Outside\\Private"));
    assertFalse(server.subjects("files.writeSecurity").contains(TOP + "\\Junction"));
  }

  @Test
  void nameThatWindowsWouldTakeForItsNeighbourFailsUntouched() {
    server.folder(TOP + "\\Sub.\\Inner").file(FILE + " ", "");

    modify(annReads(), folder(), properties(), -1);

    assertRows("Name 0", "Sub 0", "Deep 0", "Sub. 123", "z.txt 0", "z.txt  123");
    errors.assertOnly("SEVERE", "7b", FAILED);
    assertEquals(list(TOP, SUB, DEEP, FILE), server.subjects("files.writeSecurity"));
  }

  @Test
  void optionsRemoveProtectAndReset() {
    server.security(DEEP, "D:P" + BOB_OWNS);
    modify(annReads(), folder(), properties("RemoveExisting", true, "ApplyInherit", true), 0);
    assertRows("Name 0");
    assertDacl(ANN_READS + INHERITED, TOP);
    assertDacl(INHERITED, SUB, DEEP);

    modify(list(), folder(), properties("IsInherited", false), 0);
    modify(list(), folder(), properties(), 0);
    assertEquals("D:PAI" + ANN_READS + "(A;OICI;FA;;;BA)", server.dacl(TOP));
    modify(list(), folder(), properties("IsInherited", true, "RemoveExisting", true), 0);
    assertDacl(INHERITED, TOP);
  }

  @Test
  void walkGoesOnAfterFailuresAndReportsTheLast() {
    server.fail("files.writeSecurity", SUB, 5).fail("files.list", DEEP, 64);

    modify(annReads(), folder(), properties("ApplyInherit", true), -1);

    assertRows("Name 0", "Sub 5", "Deep 0", "z.txt 0");
    assertEquals(top, errors.assertOnly("SEVERE", "40", FAILED).name);
    assertDacl(BOB_OWNS + ANN_READS + INHERITED, DEEP);
  }

  @Test
  void failureOfTheLocalPathIsRetriedOrReported() {
    String missing = server.unc("C$", "Missing");
    Properties folder = folder("LOCAL_PATH", missing);

    handler.ModifyDFSPermissions(connection(), "id", annReads(), folder, properties("ApplyInherit", true), 1, RESULTS,
        null, listener, errors, null, ",");
    assertRows("Name 2", "Sub 0", "z.txt 0");
    errors.assertOnly("SEVERE", "2", FAILED);
    assertDacl(BOB_OWNS + INHERITED, TOP, DEEP);

    modify(annReads(), folder, properties(), 1);
    assertRows("Name 2", "Sub -1", "z.txt -1", "Name 0");
    errors.assertNone();
    assertResults(UTF_8, ("id,Name," + missing + ",f7,read,2\r\n").repeat(2) + topRow("read", 0));

    server.fail("files.writeSecurity", FILE, 5);
    modify(annReads(), folder("LOCAL_PATH", top), properties(), 1);
    assertRows("Name -1", "Sub -1", "z.txt 5", "Name -1", "Sub -1", "z.txt 5");
  }

  @Test
  void failuresOfTheLocalPathAndOfTheTreeBelowReportTheLast() {
    server.fail("files.writeSecurity", FILE, 5);
    Properties folder = folder("LOCAL_PATH", server.unc("C$", "Missing"));

    handler.SetFolderPermissions(connection(), annReads(), folder, 1, properties(), errors, listener);

    errors.assertOnly("SEVERE", "5", FAILED);
    assertDacl(BOB_OWNS + ANN_READS + INHERITED, SUB);
  }

  @Test
  void localPathWithWholeTreeChangesOnlyTheFolder() {
    Properties folder = folder("LOCAL_PATH", server.unc("C$", "Data", "Top"));
    folder.remove("ZUL_FOLDER_ID");

    handler.SetFolderPermissions(connection(), annReads(), folder, -1, properties(), errors, listener);

    errors.assertNone();
    assertEquals(folder.get("LOCAL_PATH"), listener.onlyRow().get("FOLDER_PATH"));
    assertDacl(BOB_OWNS + ANN_READS + INHERITED, TOP);
    assertDacl(BOB_OWNS + INHERITED, SUB);
  }

  @Test
  void shareHasItsOwnDaclAndAnObjectWithoutOneIsLeftAlone() {
    server.security(TOP, "D:NO_ACCESS_CONTROL");
    Properties share = folder("FOLDER_PATH", server.unc("Data"), "FOLDER_TYPE", "Share");

    handler.SetFolderPermissions(connection(), annReads(), share, 1, properties(), errors, listener);

    errors.assertNone();
    assertRows("Name 0", "Top 0");
    assertEquals("D:(A;;FA;;;WD)" + ANN_READS, server.shareInfo("Data").get("security"));
    assertEquals(List.of(), server.subjects("files.writeSecurity"));
    log.assertContains("lookupPath : " + server.unc("Data", "*") + " - 1", "ModifyFolderACL : " + top + " - folder");
  }

  @Test
  void resultFileThatFailsIsReportedOnceAndTheWorkGoesOn() {
    for (String operation : list("files.open", "files.write")) {
      local.heal().fail(operation, 32);
      modify(list(trustee(ANN, ace("a", "add", ALLOW, READ), ace("b", "delete", DENY, 1))), folder(), properties(), 0);
      assertEquals(RESULTS, errors.assertOnly("SEVERE", "20", "").name);
      assertEquals(2, listener.rows().size());
      assertDacl(BOB_OWNS + ANN_READS + INHERITED, TOP);
    }
  }

  @Test
  void nothingIsTouchedAfterAFailedLogonOrAnIncompleteRow() {
    Properties incomplete = ace("b", "add", ALLOW, FULL);
    incomplete.remove("ZUL_PERMISSION_ID");
    modify(list(annReads().get(0), trustee(BOB, incomplete)), folder(), properties(), 0);
    errors.assertOnly("SEVERE", "80070057");

    local.fail("impersonation.logon", 1326);
    modify(annReads(), folder(), properties("ApplyInherit", true), -1);
    errors.assertOnly("SEVERE", "52e", FAILED);

    remove(annReads());
    assertRows("Name 1326");
    handler.GetSubDirectoryList(connection(), "id", top, RESULTS, null, ",", errors);
    handler.GetShares(connection(), "id", "fs1", RESULTS, null, ",", errors);
    errors.assertNone();
    assertEquals(List.of(), server.subjects(""));
  }

  @Test
  void dfsRemovalNeedsAnExactMatchAndCountsPerTrustee() {
    String kept =
        "(D;;FR;;;" + ANN + ")(A;;FR;;;" + BOB + ")(OA;;FR;bf967aba-0de6-11d0-a285-00aa003049e2;;" + ANN + ")";
    server.security(TOP, "D:P" + ANN_READS + ANN_READS + kept);

    remove(list(trustee(ANN, ace("part", "", ALLOW, 0x89), ace("object", "", ALLOW_OBJECT, READ),
                    ace("exact", "", ALLOW, READ), ace("after", "", ALLOW, FULL)),
        trustee(BOB, ace("other", "", DENY, READ))));

    assertResults(UTF_8,
        topRow("part", -3) + topRow("object", -3) + topRow("exact", 0) + topRow("after", 0) + topRow("other", -3));
    assertEquals("D:PAI" + kept, server.dacl(TOP));
  }

  @Test
  void dfsRemovalWritesASecondTime() {
    ArrayList<Properties> bobOwns = list(trustee(BOB, ace("own", "", ALLOW, FULL)));
    server.fail("files.writeSecurity", 5);
    remove(bobOwns);
    assertRows("Name 5");
    assertDacl(BOB_OWNS + INHERITED, TOP);

    server.heal().clearJournal().failOnce("files.writeSecurity", 5);
    remove(bobOwns);
    assertRows("Name 0");
    assertDacl(INHERITED, TOP);
    errors.assertNone();
  }

  @Test
  void namespacesAndTheServerBehindALink() {
    Machine domain = Machine.create("corp.test").set("dfs/Broken").set("dfs/Old", "state", 0x203);
    domain.set("dfs/Public", "guid", USER_CLASS.toLowerCase()).set("dfs/Public\\Sales", "servers", "fs2,fs1");
    domain.fail("dfs.describeRoot", domain.unc("Broken"), 5);

    ArrayList<?> roots = handler.ListDFSNamespaces(connection(), errors, "corp.test");
    assertEquals(list("Offline", "Online "), column(roots, "State"));
    assertEquals(properties("Share", "Public", "Path", domain.unc("Public"), "Guid", USER_CLASS, "EntryPath",
                     domain.unc("Public"), "State", "Online "),
        roots.get(1));
    assertEquals(list(), handler.ListDFSNamespaces(connection(), errors, "unknown.test"));

    assertEquals(properties("shareName", "fs2"),
        handler.getServerNameOfDFSPath(connection(), errors, domain.unc("Public", "Sales")));
    for (String name : list("Old", "Missing")) {
      assertEquals(properties(), handler.getServerNameOfDFSPath(connection(), errors, domain.unc(name)));
    }
    errors.assertNone();
  }

  private void modify(ArrayList<?> permissions, Properties folder, Properties options, int depth) {
    reset();
    handler.ModifyPermissions(
        connection(), "id", permissions, folder, options, depth, RESULTS, null, listener, errors, null, ",");
  }

  private void remove(ArrayList<?> permissions) {
    reset();
    handler.RemoveDFSPermissions(
        connection(), "id", permissions, folder(), null, 0, RESULTS, null, listener, errors, null, ",");
  }

  private Properties folder(Object... more) {
    Properties folder =
        properties("FOLDER_PATH", top, "FOLDER_NAME", "Name", "FOLDER_TYPE", "folder", "ZUL_FOLDER_ID", "f7");
    folder.putAll(properties(more));
    return folder;
  }

  private static ArrayList<Properties> annReads() {
    return list(trustee(ANN, ace("read", "add", ALLOW, READ)));
  }

  private static Properties trustee(String sid, Properties... rows) {
    return properties("TRUSTEE", sid, "PERMISSION", list(rows));
  }

  private static Properties ace(String id, String operation, long type, long mask) {
    return properties("ACE_ID", id, "ZUL_PERMISSION_ID", id, "operation", operation, "ACE_TYPE", type, "ACCESS_MASK",
        mask, "INHERIT_TYPE_FLAG", 0L);
  }

  private String topRow(String permissionId, int code) {
    return "id,Name," + top + ",f7," + permissionId + "," + code + "\r\n";
  }

  private void assertRows(String... namesAndCodes) {
    assertEquals(List.of(namesAndCodes),
        listener.rows().stream().map(row -> row.get("FOLDER_NAME") + " " + row.get("ERROR_CODE")).collect(toList()));
  }

  private void assertResults(Charset encoding, String expected) {
    byte[] actual = local.bytes(RESULTS);
    assertArrayEquals(expected.getBytes(encoding), actual, () -> new String(actual, encoding));
  }

  private void assertDacl(String entries, String... paths) {
    for (String path : paths) {
      assertEquals("D:AI" + entries, server.dacl(path), path);
    }
  }
}
