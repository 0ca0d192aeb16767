package natives.management;

import static natives.management.Specs.INTEGER;
import static natives.management.Specs.flags;
import static natives.management.Specs.hex;
import static natives.management.Specs.record;
import static natives.management.Specs.text;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertTrue;
import static support.AdObject.USER_PASSWORD;
import static support.Controller.DC1;
import static support.TestDomain.unique;
import static support.Values.assertHolds;
import static support.Values.list;

import java.util.ArrayList;
import java.util.List;
import java.util.UUID;
import org.junit.jupiter.api.AfterAll;
import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.Test;
import support.AdObject;
import support.LdapRequest;
import support.NativeTest;
import support.StrictFront;
import support.TestDomain;

/** Contacts, groups, distribution lists, computers and organizational units are created, deleted and restored. */
@Tag("windows")
class ObjectCreationTest extends NativeTest {
  private static final String COMPUTER = "tirn.mgmt.comp_mgmt.cre_bulk_comp.statmsg.";
  private static final String NO_SUCH_OBJECT = "80072030";

  private interface Creator {
    long create(String container, String name);
  }

  private static final class Kind {
    final String objectClass;
    final String containerKey;
    final String failureKey;
    final Creator creator;

    Kind(String objectClass, String containerKey, String failureKey, Creator creator) {
      this.objectClass = objectClass;
      this.containerKey = containerKey;
      this.failureKey = failureKey;
      this.creator = creator;
    }
  }

  private final List<Kind> kinds =
      List.of(new Kind("contact", "tirn.contact_mgmt.native.failure.access_container",
                  "tirn.contact_mgmt.native.failure.create_contact",
                  (container, name) -> handler.AddContact(connection(), container, name, null, null, null, errors)),
          new Kind("group", "tirn.group_mgmt.native.failure.access_container",
              "tirn.group_mgmt.native.failure.create_contact",
              (container, name) -> handler.AddGroup(connection(), container, name, null, null, errors)),
          new Kind("msExchDynamicDistributionList", "tirn.dl_group_mgmt.native.failure.access_container",
              "tirn.dl_group_mgmt.native.failure.create_dl_group",
              (container, name) -> handler.AddDLGroup(connection(), container, name, null, errors)),
          new Kind("computer", COMPUTER + "err_access_container", COMPUTER + "err_cre_comp",
              (container, name)
                  -> handler.AddComputer(
                      connection(), container, name, unique("pc") + "$", USER_PASSWORD, null, null, null, errors)),
          new Kind("organizationalUnit", "tirn.common_authentication.native.failure.access_container",
              "tirn.common_create_object",
              (container, name) -> handler.CreateOU(connection(), "ORGANIZATIONALUNIT", name, container, null, errors)),
          new Kind("organizationalUnit", "tirn.common_authentication.native.failure.access_container",
              "tirn.common_create_object",
              (container, name) -> handler.CreateObject(connection(), "ou", name, container, errors)));

  @AfterAll
  void leavesASoundDatabase() {
    // It fails when it finds an error in what the class made. Tools cannot be started under Wine.
    if (!System.getProperty("os.name").startsWith("Windows")) {
      TestDomain.sambaTool("dbcheck", classOu().dn(), "--scope=sub");
    }
  }

  @Test
  void aNameStaysOneComponentAndCannotBeTakenTwice() {
    String name = "x,OU=Elsewhere";
    for (Kind kind : kinds) {
      reset();
      AdObject container = ou.ou(unique("a/b"));
      AdObject elsewhere = container.ou("Elsewhere");

      assertEquals(0, kind.creator.create(container.dn(), name), kind.objectClass);
      errors.assertNone();
      assertEquals(List.of(), elsewhere.children());
      assertEquals(1, container.find("(&(objectClass=" + kind.objectClass + ")(name=" + name + "))").size());

      assertEquals("80071392", hex(kind.creator.create(container.dn(), name)));
      assertEquals(name, errors.assertOnly("SEVERE", "80071392", kind.failureKey).name);
    }
  }

  @Test
  void reportsAMissingContainer() {
    String missing = ou.child("OU", "Missing").dn();
    for (Kind kind : kinds) {
      reset();
      assertEquals(NO_SUCH_OBJECT, hex(kind.creator.create(missing, "New")));
      assertEquals(missing, errors.assertOnly("SEVERE", NO_SUCH_OBJECT, kind.containerKey).name);
    }
  }

  @Test
  void completesANewContact() {
    AdObject staff = ou.group("Staff");
    assertEquals(0,
        handler.AddContact(connection(), ou.dn(), "Zoë", list(text("mail", "z@x"), record(INTEGER, "countryCode", "1")),
            list(flags("countryCode", 4, 0)), list(staff.dn()), errors));

    errors.assertNone();
    AdObject contact = ou.child("Zoë");
    assertEquals("z@x", contact.get("mail"));
    assertEquals(5, contact.number("countryCode"));
    assertEquals(List.of(staff.dn()), contact.getAll("memberOf"));
  }

  @Test
  void aRefusedAttributeLeavesAContactOrAUnitButNoGroup() {
    ArrayList<?> refused = list(text("noSuchAttribute", "x"));
    assertEquals(0, handler.AddContact(connection(), ou.dn(), "Contact", refused, null, null, errors));
    assertTrue(handler.CreateOU(connection(), "OU", "Unit", ou.dn(), refused, errors) < 0);
    assertTrue(handler.AddGroup(connection(), ou.dn(), "Group", refused, null, errors) < 0);

    assertEquals(List.of("tirn.contact_mgmt.native.warning.setting_attributes",
                     "tirn.ou_mgmt.native.warning.setting_attributes", "tirn.group_mgmt.native.failure.create_contact"),
        errors.keys());
    assertEquals(List.of("WARNING", "WARNING", "SEVERE"), errors.severities());
    assertHolds(ou.children(), ou.child("Contact"), ou.child("OU", "Unit"));
  }

  @Test
  void createsGroupsAndListsWithTheirAttributes() {
    AdObject parent = ou.group("Parent", "groupType", 8);
    assertEquals(0,
        handler.AddGroup(
            connection(), ou.dn(), "Team", list(record(INTEGER, "groupType", "8")), list(parent.dn()), errors));
    assertEquals(
        0, handler.AddDLGroup(connection(), ou.dn(), "All", list(text("msExchDynamicDLFilter", "(mail=*)")), errors));

    errors.assertNone();
    assertEquals(8, ou.child("Team").number("groupType"));
    assertEquals(List.of(parent.dn()), ou.child("Team").getAll("memberOf"));
    assertEquals("(mail=*)", ou.child("All").get("msExchDynamicDLFilter"));
  }

  @Test
  void createsAComputerThatCanLogOn() {
    AdObject staff = ou.group("Staff");
    String account = unique("pc") + "$";
    assertEquals(0,
        handler.AddComputer(connection(), ou.dn(), "PC", account, USER_PASSWORD, list(text("location", "Oslo")),
            list(flags("userAccountControl", 0, 0x20)), list(staff.dn()), errors));

    errors.assertNone();
    AdObject computer = ou.child("PC");
    assertEquals(account, computer.account());
    assertTrue(computer.canBind(USER_PASSWORD));
    assertEquals(0x1000, computer.number("userAccountControl"));
    assertEquals("Oslo", computer.get("location"));
    assertEquals(List.of(staff.dn()), computer.getAll("memberOf"));
  }

  @Test
  @Tag("linux")
  void warnsOfAComputersRefusedPasswordAndGoesOn() {
    try (StrictFront front = StrictFront.start()) {
      front.fail(1, request -> request.kind() == LdapRequest.Kind.MODIFY, 19, "0000052D: too short");
      assertEquals(0,
          handler.AddComputer(front.connection(), ou.dn(), "PC", unique("pc") + "$", USER_PASSWORD,
              list(text("location", "Oslo")), null, null, errors));
    }
    assertEquals("PC", errors.assertOnly("WARNING", "800708c5", "tirn.user_mgmt.native.warning.setting_password").name);
    assertEquals(4128, ou.child("PC").number("userAccountControl"));
    assertEquals("Oslo", ou.child("PC").get("location"));
  }

  @Test
  void createsAndChecksUnits() {
    errors.setAttrList(List.of("ou"));
    assertEquals(0, handler.CreateOU(connection(), "OU", "Sales", ou.dn(), list(text("description", "Sells")), errors));
    assertEquals(0, handler.CreateObject(connection(), "organizationalUnit", "Lee\\, Ann", ou.dn(), errors));
    assertEquals("Sells", ou.child("OU", "Sales").get("description"));
    assertEquals("Lee, Ann", errors.getAttrVals().get("ou"));

    assertEquals(0, handler.CheckOU(connection(), ou.child("OU", "Sales").dn(), errors));
    assertEquals(NO_SUCH_OBJECT, hex(handler.CheckOU(connection(), ou.child("OU", "Missing").dn(), errors)));
    errors.assertNone();
  }

  @Test
  void refusesAnyOtherClass() {
    assertEquals("80070057", hex(handler.CreateOU(connection(), "container", "New", ou.dn(), null, errors)));
    assertEquals("New", errors.assertOnly("SEVERE", "80070057", "tirn.common_create_object").name);
    assertEquals("80070057", hex(handler.CreateObject(connection(), "user", "New", ou.dn(), errors)));
    assertEquals(List.of(), ou.children());
  }

  @Test
  void deletesWithEverythingBeneath() {
    AdObject unit = ou.ou("Unit");
    unit.contact("Inner");
    AdObject group = ou.group("A/B");
    assertEquals(0, handler.DeleteContact(connection(), unit.dn(), errors));
    assertEquals(0, handler.DeleteGroup(connection(), group.dn(), errors));
    assertEquals(List.of(), ou.children());

    assertEquals(NO_SUCH_OBJECT, hex(handler.DeleteGroup(connection(), group.dn(), errors)));
    assertEquals(group.dn(), errors.assertOnly("SEVERE", NO_SUCH_OBJECT).name);
    reset();
    handler.DeleteContact(connection(), "", errors);
    errors.assertOnly("SEVERE", "80070057");
  }

  @Test
  void restoresADeletedObjectUnlessItsNameIsTaken() {
    AdObject contact = ou.contact("A/B");
    UUID guid = contact.uuid();
    String tombstone = "CN=A/B\\0ADEL:" + guid + ",CN=Deleted Objects," + DC1.baseDn;
    contact.delete();
    String taken = ou.contact("Taken").dn();

    assertEquals(68, management.RestoreDeletedObject(connection(), tombstone, taken, errors));
    assertEquals(tombstone,
        errors.assertOnly("SEVERE", "80004005", "tirn.user_mgmt.native.error.duplicate_object_exists_restore_path")
            .name);

    reset();
    assertEquals(0, management.RestoreDeletedObject(connection(), tombstone, contact.dn(), errors));
    errors.assertNone();
    assertEquals(guid, ou.child("A/B").uuid());

    long again = management.RestoreDeletedObject(connection(), tombstone, contact.dn(), errors);
    assertTrue(again > 0 && again < 68, "a raw LDAP result");
    errors.assertOnly("SEVERE", hex(again), "");
    reset();
    assertEquals("80004003", hex(management.RestoreDeletedObject(connection(), tombstone, null, errors)));
    errors.assertOnly("SEVERE", "80004003");
  }
}
