package natives.reports;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static support.Controller.DC1;
import static support.Values.assertHolds;
import static support.Values.column;
import static support.Values.list;
import static support.Values.row;
import static support.Values.value;

import java.util.ArrayList;
import java.util.List;
import java.util.Properties;
import java.util.Set;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.Test;
import support.AdObject;
import support.Hosts;

@Tag("windows")
class ComputerReportsTest extends ReportCases {
  private static final String SYSTEM = "Desk (Pro)";
  private static final String KEY = "123456-".repeat(7) + "123456";

  private AdObject fleet;

  /** Patched has two recovery objects; Bare, and Deep in a child OU, have one each. */
  @BeforeAll
  void makeComputers() {
    AdObject ann = sharedOu.user("Ann");
    AdObject bare = sharedOu.computer("Bare", "operatingSystem", SYSTEM, "managedBy", ann);
    AdObject patched = sharedOu.computer("Patched", "operatingSystem", SYSTEM, "operatingSystemServicePack", "Pack 12");
    AdObject disabled = sharedOu.computer("Disabled", "userAccountControl", 0x1022, "managedBy", ann);
    AdObject deep = sharedOu.ou("Branch").computer("Deep", "userAccountControl", 0x81020, "operatingSystem", "Other");
    fleet = sharedOu.group("Fleet").addMembers(disabled, sharedOu.group("Inner").addMembers(patched));
    addRecovery(bare, "Key1");
    addRecovery(patched, "Key2");
    addRecovery(patched, "Key3");
    addRecovery(deep, "Key4");
  }

  @Test
  void eachFilterSelectsItsComputers() {
    String base = sharedOu.dn();
    assertLists(handler::GetComputersOfDuplicateAttributes, "Bare", "Patched", "Disabled", "Deep");
    assertLists(handler::GetManagedComputers, "Bare", "Disabled");
    assertLists(handler::GetUnManagedComputers, "Patched", "Deep");
    handler.GetAllComputers(connection(), base, DC1.host, ATTRIBUTES, listener.excludeChildOu(), errors);
    assertListed("Bare", "Patched", "Disabled");
    handler.GetActiveComputers(connection(), base, DC1.host, "(cn=Bare)", ATTRIBUTES, listener, errors);
    assertListed("Bare");
    handler.GetInActiveObjects(connection(), base, DC1.host, "(cn=Deep)", ATTRIBUTES, listener, errors);
    assertListed("Deep");
    handler.GetInActiveComputers(connection(), base, "(cn=D*)", ATTRIBUTES, listener, errors);
    assertListed("Disabled", "Deep");
    handler.GetRecentlyCreatedComputers(connection(), base, ATTRIBUTES, listener, "(cn=P*)", errors);
    assertListed("Patched");
    handler.GetRecentlyModifiedComputers(connection(), base, ATTRIBUTES, listener, "(cn=Bare)", errors);
    assertListed("Bare");
    handler.GetComputersNotInGroup(connection(), base, fleet.dn(), ATTRIBUTES, listener, errors);
    assertListed("Bare", "Deep");
  }

  @Test
  void theSystemIsMatchedWholeAndTheServicePackByItsBeginning() {
    String[][] cases = {{SYSTEM, "", "Bare"}, {SYSTEM, "Pack 1", "Patched"}, {SYSTEM, "*12"}, {"Desk*", ""}};
    for (String[] one : cases) {
      handler.GetOSBasedComputers(connection(), sharedOu.dn(), ATTRIBUTES, listener, one[0], one[1], errors);
      assertListed(List.of(one).subList(2, one.length).toArray(String[] ::new));
    }
  }

  @Test
  void theNamedControllerIsSearchedAndNotTheChosenOne() {
    handler.GetAllComputers(connection(), sharedOu.dn(), Hosts.REFUSING, ATTRIBUTES, listener, errors);

    errors.assertOnly("SEVERE", "8007203a", "tirn.reports.native.failure.authentication");
    log.assertContains("with dc name: " + Hosts.REFUSING, "Object Bind Failed", "Getting All Computers Finished");
    listener.assertColumn("name");
  }

  @Test
  void deletedComputersAndContactsAreToldApartByClass() {
    String name = unique("G");
    ou.computer(name + "m").delete();
    ou.contact(name + "c").delete();
    String filter = "(cn=" + name + "*)";

    handler.GetRecentlyDeletedComputers(connection(), filter, ATTRIBUTES, listener, errors);
    assertOneDeleted(name + "m");
    handler.GetRecentlyDeletedContacts(connection(), filter, null, ATTRIBUTES, listener.excludeChildOu(), errors);
    assertOneDeleted(name + "c");
  }

  @Test
  void eachAccountFlagSelectsItsComputers() {
    assertLists(handler::GetEnabledObjects, "Bare", "Patched", "Deep");
    assertLists(handler::GetDisabledObjects, "Disabled");
    assertLists(handler::GetTrustedObjects, "Deep");
    assertLists(handler::GetComputerObjects, "Bare", "Patched", "Disabled", "Deep");
    assertLists(handler::GetDomainControllerObjects);

    String controllers = "OU=Domain Controllers," + DC1.baseDn;
    handler.GetDomainControllerObjects(connection(), controllers, ATTRIBUTES, listener, errors);
    assertListed("DC1", "DC2");
    handler.GetComputerObjects(connection(), controllers, ATTRIBUTES, listener, errors);
    assertListed();

    handler.GetDisabledObjects(connection(), sharedOu.dn(), list("name"), listener, errors);
    log.assertContains("while GetColumn 80005010", "Total ObjectCount:0");
    assertListed();
  }

  @Test
  void aStatusRowResolvesGroupsAndTheManager() {
    ArrayList<String> attributes = list("objectSID", "primaryGroupID", "memberOf", "managedBy");
    attributes.addAll(ATTRIBUTES);

    handler.GetDisabledObjects(connection(), sharedOu.dn(), attributes, listener, errors);

    Properties row = listener.onlyRow();
    assertEquals("Domain Computers", value(row, "primaryGroupID"));
    assertEquals(List.of("Fleet", "Domain Computers"), column((List<?>) row.get("memberOf"), "cn"));
    assertEquals(List.of("Ann"), column((List<?>) row.get("managedBy"), "cn"));
  }

  @Test
  void aProtectedComputersRowResolvesItsReferencesAsAnObjectsDo() {
    ArrayList<String> attributes = list("primaryGroupID", "memberOf", "managedBy");
    attributes.addAll(ATTRIBUTES);

    handler.GetComputersBasedOnBitlockerStatus(connection(), sharedOu.dn(), attributes, true, listener, errors);

    errors.assertNone();
    Properties bare = row(listener.rows().subList(0, 4), "name", "Bare");
    assertEquals("Domain Computers", value(bare, "primaryGroupID"));
    assertEquals(List.of("Ann"), column((List<?>) bare.get("managedBy"), "cn"));
    // The computer is read as an object, whose memberOf does not end with the primary group as a search row's does.
    List<Properties> patched = new ArrayList<>(listener.rows().subList(0, 4));
    patched.removeIf(computer -> !value(computer, "name").equals("Patched"));
    assertEquals(2, patched.size(), listener.rows()::toString);
    for (Properties row : patched) {
      assertEquals(List.of("Inner"), column((List<?>) row.get("memberOf"), "cn"));
    }
  }

  @Test
  void recoveryKeysReachTheListenerButNotTheLog() {
    handler.GetBitlockerObjects(connection(), sharedOu.dn(), list("name", "msFVE-RecoveryPassword"), listener, errors);

    assertEquals(KEY, value(listener.row("name", "Key1"), "msFVE-RecoveryPassword"));
    log.assertLacks(KEY);
    assertListed("Key1", "Key2", "Key3", "Key4");
  }

  @Test
  void aProtectedComputerComesOnceForEachKeyAndThenWithAllOthers() {
    handler.GetComputersBasedOnBitlockerStatus(connection(), sharedOu.dn(), ATTRIBUTES, true, listener, errors);

    List<Properties> rows = listener.rows();
    assertHolds(column(rows.subList(0, 4), "name"), "Bare", "Patched", "Patched", "Deep");
    assertEquals(Set.of("true"), Set.copyOf(column(rows.subList(0, 4), "bitlockerstatus")));
    rows.subList(4, rows.size()).forEach(row -> assertEquals(null, row.get("bitlockerstatus")));
    assertHolds(column(rows.subList(4, rows.size()), "name"), "Bare", "Patched", "Disabled", "Deep");
  }

  @Test
  void withoutChildOusTheKeysOfTheComputersInTheBaseAreStillFound() {
    listener.excludeChildOu();
    assertLists(handler::GetBitlockerObjects, "Key1", "Key2", "Key3");

    listener.excludeChildOu();
    handler.GetComputersBasedOnBitlockerStatus(connection(), sharedOu.dn(), ATTRIBUTES, false, listener, errors);
    assertListed("Bare", "Patched", "Patched");
  }

  /** The object of the other class has come as an empty row. */
  private void assertOneDeleted(String name) {
    List<Properties> rows = new ArrayList<>(listener.rows());
    assertEquals(2, rows.size());
    rows.removeIf(Properties::isEmpty);
    assertEquals(1, rows.size());
    assertEquals(name, value(rows.get(0), "name").split("\n")[0]);
    reset();
  }

  private static void addRecovery(AdObject computer, String name) {
    computer.create(
        "msFVE-RecoveryInformation", name, "msFVE-RecoveryGuid", new byte[16], "msFVE-RecoveryPassword", KEY);
  }
}
