package natives.permissions;

import static java.util.stream.Collectors.toList;
import static org.junit.jupiter.api.Assertions.*;
import static support.NtfsRows.*;
import static support.Values.*;

import java.util.List;
import java.util.Map;
import java.util.Properties;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import support.AdObject;
import support.ConnectionSettings;
import support.Hosts;
import support.Machine;
import support.NativeTest;

/** The shares of a server, the DACL of one folder or share, and single trustees. */
class ShareReportsTest extends NativeTest {
  private static final String NO_SHARES = "tirn.reports.native.ntfs_reports.shares_in_servers.failure_getting_shares";
  private static final String FOLDER = "C:\\Data";

  private AdObject ann;
  private AdObject team;
  private Machine server;

  @BeforeAll
  void makeAccounts() {
    ann = sharedOu.user("Ann");
    team = sharedOu.group("Team").addMembers(sharedOu.group("Inner").addMembers(ann));
  }

  @BeforeEach
  void makeServer() {
    server = Machine.create("fs1.example.test");
    server.share("Data", FOLDER, "remark", "For all", "currentUses", 3, "security",
        "D:" + allow("", 0x1F01FF, EVERYONE) + deny("", 9, team.sid()));
    server.security(FOLDER,
        "O:" + ann.sid() + "D:" + allow("OICI", 0x90000, ann.sid()) + allow("", 2, orphan())
            + allow("ID", 3, team.sid()));
  }

  private void reportShares(String host, Properties showOnly, Properties exclude, String... criteria) {
    reset();
    handler.GetAllShares(connection(), listener, errors, host, list(criteria), showOnly, exclude);
  }

  private List<?> sharesOf(String host) {
    return (List<?>) handler.GetSharesForServer(connection(), errors, host).get("shares");
  }

  private static Properties dataShare(String host, String limit) {
    return lists("Name", "Data", "Local Path", FOLDER, "Description", "For all", "Current User Count", "3",
        "Max User Count", limit, "Host Computer", host, "Location", "\\\\" + host + "\\Data");
  }

  @Test
  void findsSharesByEachWayInTurn() {
    assertEquals(List.of(dataShare(server.host, "-1")), sharesOf(server.host));
    assertEquals(List.of("EXAMPLE\\Administrator"), server.identities("shares."));

    server.fail("shares.bindAs", "EXAMPLE\\Administrator", 0x800708AC);
    assertEquals(List.of(dataShare(server.host, "-1")), sharesOf(server.host));
    log.assertContains("Error occurred: 800708ac. Going to Retry with local credentials");

    assertEquals(List.of(), sharesOf("nowhere"));
    log.assertContains("WinNT://nowhere.EXAMPLE/LanmanServer", "WinNT://nowhere.example.test/LanmanServer",
        "GetNetShares calling Error: 53");

    server.heal().fail("shares.bind", "fs1", 5).fail("shares.bind", "fs1.EXAMPLE", 5);
    assertEquals(List.of(dataShare(server.host, "-1")), sharesOf("fs1"));

    server.heal().fail("shares.enumerate", 5);
    assertNull(sharesOf(server.host));
    errors.assertNone();
  }

  @Test
  void triesNoFullerNameWhoseDomainTheConnectionLacks() {
    server.fail("shares.bind", "fs1", 5).fail("shares.bind", "fs1.EXAMPLE", 5);
    Map<String, ConnectionSettings> lacking = Map.of("USER_DOMAIN_NAME", connection().onlyTheReadmeKeys(),
        "DOMAIN_DNS_NAME", connection().onlyTheReadmeKeys().with("USER_DOMAIN_NAME", "EXAMPLE"));
    lacking.forEach((key, settings) -> {
      reset();
      assertEquals(new Properties(), handler.GetSharesForServer(settings, errors, "fs1"), key);
      assertEquals(key, errors.assertOnly("SEVERE", "80070057").name);
      log.assertLacks("WinNT://fs1./LanmanServer");
    });
  }

  @Test
  void theNetworkApiGivesPlainDiskSharesAndWhatItCanOfEach() {
    server.share("Own$", "C:\\Own", "remark", "Private").share("Printer", "C:\\Spool", "type", 1);
    server.fail("shares.bind", 5).fail("shares.describe", "Own$", 5);
    Properties basic =
        lists("Name", "Own$", "Description", "Private", "Host Computer", server.host, "Location", server.unc("Own$"));
    basic.putAll(properties("Local Path", list(), "Current User Count", list(), "Max User Count", list()));

    assertEquals(List.of(dataShare(server.host, "4294967295"), basic), sharesOf(server.host));
  }

  @Test
  void sendsTheEntriesOfEachFolderAndThenOfItsShare() {
    server.attributes(FOLDER, Machine.HIDDEN);
    reportShares(server.host, null, null, "17", "18", "21", "22");

    errors.assertNone();
    assertEquals(List.of("folder", "folder", "folder", "share", "share"), listener.column("permissionType"));
    assertEquals(
        List.of(list("17", "22"), list("17", "21", "22"), list("17"), list("17", "18", "22"), list("17", "22")),
        listener.rows().stream().map(row -> row.get("criterias")).collect(toList()));
    Properties first = dataShare(server.host, "-1");
    first.putAll(lists("Owner name", ann.account(), "permissionType", "folder", "accessMaskVal", "589824", "permission",
        lists("sid", ann.sid(), "aceType", KEY + "accesstype_allow", "inheritedAce", KEY + "inherited_false",
            "appliesTo", KEY + "appliesto_this_folder_subfolders_and_files", "permissionStr",
            KEY + "accessperm_delete," + KEY + "accessperm_take_ownership")));
    first.put("criterias", list("17", "22"));
    assertEquals(first, listener.rows().get(0));

    server.fail("files.readSecurity", 5);
    reportShares(server.host, null, null);
    listener.assertColumn("Owner name", "-", "-");
  }

  @Test
  void optionsSelectFromTheFoldersEntriesOnly() {
    Properties owner = properties("OwnerPermissions", true);
    Properties notConsulted = properties("InheritedPermissions", true, "ParentFolderPermissions", true);
    Object[][] cases = {{owner, null, List.of(0x90000, 0x1F01FF, 9)}, {null, owner, List.of(2, 3, 0x1F01FF, 9)},
        {notConsulted, notConsulted, List.of(0x90000, 2, 3, 0x1F01FF, 9)}};
    for (Object[] each : cases) {
      reportShares(server.host, (Properties) each[0], (Properties) each[1]);
      assertEquals(each[2], masks(listener.rows()));
    }

    Properties effective = properties("EffectivePermissions", true, "OwnerPermissions", true);
    reportShares(server.host, effective, null);
    assertEquals(List.of(ann.sid(), ann.sid(), EVERYONE, team.sid()), entryColumn(listener.rows(), "sid"));
    assertTrue(effective.containsKey("groupSIDVsMembersSID"));

    server.attributes(FOLDER, Machine.HIDDEN);
    reportShares(server.host, null, properties("HiddenFolders", true));
    listener.assertColumn("permissionType", "share", "share");
  }

  @Test
  void stopsBetweenSharesAndReportsAServerThatIsNotThere() {
    server.share("Later", "C:\\Later");
    handler.GetAllShares(connection(), listener.stopAfter(1), errors, server.host, list(), null, null);
    assertEquals(List.of("Data"), listener.column("Name").stream().distinct().collect(toList()));
    assertFalse(server.subjects("files.").contains("C:\\Later"));

    reportShares("nowhere", null, null);
    assertEquals("example.test", errors.assertOnly("SEVERE", "80070035", NO_SHARES).name);
    log.assertLacks("GetNetShares calling");

    server.fail("shares.bind", 5).fail("shares.list", 53);
    reportShares("fs1", null, null);
    errors.assertOnly("SEVERE", "80070035", NO_SHARES);
    log.assertContains("GetNetShares calling Error: 53");
  }

  @Test
  void mergesTheEntriesOfOneShare() {
    server.share("Own$", FOLDER, "security", "O:BAD:" + allow("", 1, ann.sid()) + allow("", 2, ann.sid()));

    handler.GetSharePermissionsForFolders(connection(), server.unc("Own$"), listener, list("17", "18"), errors);

    Properties row = listener.onlyRow();
    assertEquals(List.of(list("3"), list("share"), list("17"), list()),
        List.of(row.get("accessMaskVal"), row.get("permissionType"), row.get("criterias"), row.get("owner")));
  }

  @Test
  void listsEachEntryThatHasANamedRight() {
    server.security(FOLDER,
        "D:" + deny("OIIO", 0x90000, ann.sid()) + allow("", 0x80100000, ann.sid()) + allow("", 0x10000000, team.sid())
            + allow("", 0x80000001, orphan()));

    List<?> rows = handler.GetFolderPermissions(connection(), server.unc("Data"), errors);

    assertEquals(List.of(0x90000, 0x10000000, 0x80000001), masks(rows));
    assertEquals(
        properties("trustee", ann.account(), "domainName", "EXAMPLE", "objectType", "user", "sid", ann.sid(),
            "accessMaskVal", "589824", "aceType", KEY + "accesstype_deny", "appliesTo", KEY + "appliesto_files_only",
            "permission", KEY + "accessperm_delete\\" + KEY + "accessperm_take_ownership", "inheritedAce",
            KEY + "inherited_false"),
        rows.get(0));
    assertEquals("group", value(rows.get(1), "objectType"));
    assertFalse(row(rows, "trustee", orphan()).containsKey("objectType"));
    assertEquals(List.of("Everyone", team.account()),
        column(handler.GetSharePermissions(connection(), server.unc("Data"), errors), "trustee"));

    assertTrue(handler.BelongsToClusterSharedVolume(connection(), server.unc("Data"), errors));
    assertFalse(handler.BelongsToClusterSharedVolume(connection(), server.unc("Data", "Missing"), errors));
    server.security(FOLDER, "D:NO_ACCESS_CONTROL");
    assertFalse(handler.BelongsToClusterSharedVolume(connection(), server.unc("Data"), errors));
    errors.assertNone();
  }

  @Test
  void listsALocalFolderWithoutAController() {
    Machine.local().folder(FOLDER).security(FOLDER, "D:" + allow("", 1, EVERYONE));
    Properties unreachable = connection().controllers(Hosts.REFUSING).with("ACCOUNT_LOOKUP_STATUS", 0);

    assertEquals(List.of(), handler.GetFolderPermissions(unreachable, FOLDER, errors));
    assertEquals(
        List.of("Everyone"), column(handler.GetFolderPermissionsFromLocal(unreachable, FOLDER, errors), "trustee"));
  }

  @Test
  void looksUpOneSid() {
    server.set("accounts", STRANGER, "4,FS1\\Operators");
    Object[][] cases = {{ann.sid(), "", lists("trustee", ann.account(), "domain", "EXAMPLE", "objectType", "User")},
        {STRANGER, server.host, lists("trustee", "Operators", "domain", "FS1", "objectType", "Group")},
        {STRANGER, "", lists("trustee", STRANGER, "objectType", "Unknown object")},
        {"no SID", "", lists("trustee", "no SID", "objectType", "Unknown object")}};
    for (Object[] each : cases) {
      assertEquals(each[2], handler.LookupSID(connection(), (String) each[0], (String) each[1], errors));
    }
    Properties withoutLookups = connection().with("ACCOUNT_LOOKUP_STATUS", 2);
    assertEquals(ann.sid(), value(handler.LookupSID(withoutLookups, ann.sid(), "", errors), "trustee"));
    errors.assertNone();
  }

  /** An account that only the controller, or only this machine, can name tells where a SID was looked up. */
  @Test
  void looksUpSidsOnTheControllerUnlessTheSettingsSayOtherwise() {
    String account = "S-1-5-21-1-2-3-5678";
    Machine.of(DC1).set("accounts", account, "1,EXAMPLE\\Known to the controller");
    Machine.local().set("accounts", account, "1,HERE\\Known here");
    server.security(FOLDER, "D:" + allow("", 1, account));
    Object[][] cases = {{connection().without("ACCOUNT_LOOKUP_STATUS"), "Known to the controller"},
        {connection().with("ACCOUNT_LOOKUP_STATUS", 1), "Known to the controller"},
        {connection().with("ACCOUNT_LOOKUP_STATUS", 0), "Known here"},
        {connection().with("ACCOUNT_LOOKUP_STATUS", 2), account}};
    for (Object[] each : cases) {
      List<?> rows = handler.GetFolderPermissions((Properties) each[0], server.unc("Data"), errors);
      assertEquals(List.of(each[1]), column(rows, "trustee"));
    }
    errors.assertNone();
  }

  @Test
  void asksNoServerAfterAFailedLogon() {
    Machine.local().fail("impersonation.logon", 1326);

    reportShares(server.host, null, null);
    assertEquals(List.of(), sharesOf(server.host));
    assertEquals(List.of(), handler.GetFolderPermissions(connection(), server.unc("Data"), errors));
    assertFalse(handler.BelongsToClusterSharedVolume(connection(), server.unc("Data"), errors));
    handler.GetSharePermissionsForFolders(connection(), server.unc("Data"), listener, list(), errors);
    assertEquals(EVERYONE, value(handler.LookupSID(connection(), EVERYONE, server.host, errors), "trustee"));

    errors.assertOnly("SEVERE", "52e", NO_SHARES);
    assertEquals(List.of(), server.subjects(""));
  }
}
