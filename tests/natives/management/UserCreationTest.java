package natives.management;

import static natives.management.Specs.LARGE_INTEGER;
import static natives.management.Specs.flags;
import static natives.management.Specs.hex;
import static natives.management.Specs.record;
import static natives.management.Specs.text;
import static natives.management.Specs.winNT;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNull;
import static org.junit.jupiter.api.Assertions.assertTrue;
import static support.AdObject.USER_PASSWORD;
import static support.TestDomain.unique;
import static support.Values.assertHolds;
import static support.Values.list;

import com.brimstaff.kol.vekt.common.server.NativeError;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.Map;
import java.util.Properties;
import java.util.stream.Collectors;
import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.Test;
import support.AdObject;
import support.LdapRequest.Kind;
import support.NativeTest;
import support.StrictFront;

@Tag("windows")
class UserCreationTest extends NativeTest {
  private static final String FAILURE = "tirn.user_mgmt.native.failure.";
  private static final String WARNING = "tirn.user_mgmt.native.warning.";

  private long add(Properties connection, String container, String name, String password, ArrayList<?> attributes,
      ArrayList<?> groups) {
    String account = unique("new");
    return handler.AddUser(connection, container, name, account, password, attributes, null, null, null, groups, null,
        null, null, account + "@example.test", errors);
  }

  private long add(String name) {
    return add(connection(), ou.dn(), name, USER_PASSWORD, null, null);
  }

  @Test
  void createsAUserWhoCanLogOn() {
    AdObject sales = ou.group("Sales/North");
    AdObject staff = ou.group("Staff");
    String account = unique("zoe");
    errors.setAttrList(List.of("objectSid"));

    long result = handler.AddUser(connection(), ou.dn(), "Zoë 山田", account, USER_PASSWORD,
        list(text("title", "Director")), list(flags("userAccountControl", 0, 0x22)), list(),
        list(winNT("userFlags", 0x10000, 0)), list(sales.dn(), staff.dn()), list(text("displayName", "Zoë Y.")),
        new Object(), null, account + "@example.test", errors);

    errors.assertNone();
    assertEquals(0, result);
    AdObject user = ou.child("Zoë 山田");
    assertTrue(user.canBind(USER_PASSWORD));
    assertEquals(List.of(account, account + "@example.test", "Zoë Y.", "Director"),
        List.of(user.account(), user.get("userPrincipalName"), user.get("displayName"), user.get("title")));
    assertEquals(0x10200, user.number("userAccountControl"));
    assertHolds(user.getAll("memberOf"), sales.dn(), staff.dn());
    assertEquals(user.sid(), errors.getAttrVals().get("objectSid"));
    log.assertContains(
        "hresult after switching back is: 0", "Successfully Sets Password", "Finished Creating the user");
  }

  @Test
  void aNameStaysOneComponentOfTheDn() {
    AdObject elsewhere = ou.ou("Elsewhere");
    Map<String, String> names =
        Map.of("x,OU=Elsewhere", "x,OU=Elsewhere", "Lee\\, Ann", "Lee, Ann", "a+b/c\\", "a+b/c\\");
    names.keySet().forEach(this::add);

    errors.assertNone();
    assertEquals(List.of(), elsewhere.children());
    assertHolds(ou.find("(objectClass=user)").stream().map(user -> user.get("cn")).collect(Collectors.toList()),
        names.values().toArray());
  }

  @Test
  void aRefusedPasswordLeavesNoUser() {
    AdObject group = ou.group("Staff");
    assertEquals("800708c5", hex(add(connection(), ou.dn(), "Ann", "a", null, list(group.dn()))));
    assertEquals(
        "Ann", errors.assertOnly("SEVERE", "800708c5", FAILURE + "user_not_created_error_in_setting_password").name);
    assertEquals(List.of(group), ou.children());
  }

  @Test
  void tellsWhyNothingWasCreated() {
    ou.user("Ann");
    assertEquals("80071392", hex(add("Ann")));
    errors.assertOnly("SEVERE", "80071392", FAILURE + "create_user.already_exists");

    reset();
    String missing = ou.child("OU", "Missing").dn();
    assertEquals("80072030", hex(add(connection(), missing, "Bob", USER_PASSWORD, null, null)));
    assertEquals(missing, errors.assertOnly("SEVERE", "80072030", FAILURE + "access_container").name);

    reset();
    add(connection(), ou.dn(), "Bob", USER_PASSWORD, list(record(LARGE_INTEGER, "accountExpires", "no Long")), null);
    errors.assertOnly("SEVERE", "80070057");
    assertFalse(ou.child("Bob").exists());
  }

  @Test
  @SuppressWarnings("unchecked")
  void anAttributeListThatCannotBeReadAfterTheUserIsMadeIsNone() {
    for (List<?> attributes : List.of(Arrays.asList("objectSid", 7), Arrays.asList("objectSid", null))) {
      reset();
      String name = unique("Bob");
      errors.setAttrList((List<String>) attributes);

      assertEquals(0, add(name), attributes.toString());
      errors.assertNone();
      assertTrue(ou.child(name).exists(), attributes.toString());
      assertNull(errors.getAttrVals(), attributes.toString());
    }
  }

  @Test
  void aRefusedValueIsNamedWithItsArgumentElementAndKey() {
    Properties badCount = text("title", "Director");
    badCount.put("ATTRIB_VALUE_COUNT", 1);
    Properties nameless = text("title", "Director");
    nameless.remove("ATTRIB_LDAP_NAME");
    Properties shortList = text("otherTelephone", "1", "2");
    ((List<?>) shortList.get("ATTRIB_VALUE")).remove(1);
    Properties numericFlag = flags("userAccountControl", 0, 2);
    numericFlag.put("ATTRIB_VALUE", 512L);
    Map<String, Object[]> cases = Map.of("attributes, element 2: ATTRIB_VALUE_COUNT is not a Long",
        new Object[] {list(text("sn", "Y"), text("givenName", "Z"), badCount), null, null},
        "attributes, element 0: ATTRIB_LDAP_NAME is missing", new Object[] {list(nameless), null, null},
        "attributes, element 0: ATTRIB_VALUE, element 1 is missing", new Object[] {list(shortList), null, null},
        "flags, element 0: ATTRIB_VALUE is not a String", new Object[] {null, list(numericFlag), null},
        "groups, element 1 is not a String", new Object[] {null, null, list(ou.group("Staff").dn(), 7)});

    cases.forEach((detail, arguments) -> {
      reset();
      String account = unique("new");
      long result = handler.AddUser(connection(), ou.dn(), "Bob", account, USER_PASSWORD, (ArrayList<?>) arguments[0],
          (ArrayList<?>) arguments[1], null, null, (ArrayList<?>) arguments[2], null, null, null, account + "@x",
          errors);

      assertEquals("80004005", hex(result), detail);
      NativeError.Entry entry = errors.assertOnly("SEVERE", "80070057", "");
      assertEquals(List.of("example.test", detail), Arrays.asList(entry.name, entry.detail));
      log.assertContains("The native call was stopped: an argument was refused: " + detail);
      assertFalse(ou.child("Bob").exists(), detail);
    });
  }

  @Test
  void laterStepsWarnAndGoOn() {
    AdObject staff = ou.group("Staff");
    String missing = ou.child("Missing").dn();

    assertEquals(0,
        add(connection(), ou.dn(), "Ann", USER_PASSWORD, list(text("noSuchAttribute", "x")),
            list(missing, staff.dn(), staff.dn())));

    assertEquals(List.of(WARNING + "access_group", WARNING + "add_user_to_group", WARNING + "setting_attributes"),
        errors.keys());
    assertEquals(List.of("WARNING", "WARNING", "WARNING"), errors.severities());
    assertEquals(missing, errors.getEntries().get(0).name);
    assertEquals(List.of(staff.dn()), ou.child("Ann").getAll("memberOf"));
  }

  @Test
  @Tag("linux")
  void reportsAServerThatFailsHalfWay() {
    try (StrictFront front = StrictFront.start()) {
      front.fail(1, request -> request.kind() == Kind.ADD, 19);
      add(front.connection(), ou.dn(), "Ann", USER_PASSWORD, null, null);
      errors.assertOnly("SEVERE", "8007202f", FAILURE + "create_user_error_logon_name_already_exists");

      reset();
      front.cut(1, request -> request.kind() == Kind.MODIFY);
      assertEquals("8007203a", hex(add(front.connection(), ou.dn(), "Ann", USER_PASSWORD, null, null)));
      errors.assertOnly("SEVERE", "8007203a", FAILURE + "user_not_created_error_in_setting_password");
      assertEquals(List.of(), ou.children());

      reset();
      front.fail(1, request -> request.kind() == Kind.DELETE, 50);
      add(front.connection(), ou.dn(), "Ann", "a", null, null);
      errors.assertOnly("WARNING", "800708c5", WARNING + "setting_password");
    }
  }

  @Test
  @Tag("linux")
  void warnsOfEveryGroupWhenTheUserCannotBeRead() {
    try (StrictFront front = StrictFront.start()) {
      front.fail(1, request -> request.isBaseRead() && request.dn().startsWith("CN=Ann,"), 50);
      add(front.connection(), ou.dn(), "Ann", USER_PASSWORD, null, list(ou.group("A").dn(), ou.group("B").dn()));
      assertEquals(List.of(WARNING + "add_user_to_group", WARNING + "add_user_to_group"), errors.keys());
    }
  }
}
