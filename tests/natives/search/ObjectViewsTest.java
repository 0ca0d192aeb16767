package natives.search;

import static org.junit.jupiter.api.Assertions.*;
import static support.DirectoryAce.*;
import static support.Values.*;

import com.brimstaff.kol.vekt.common.server.NativeError;
import java.util.ArrayList;
import java.util.Collections;
import java.util.List;
import java.util.Map;
import java.util.Properties;
import java.util.Set;
import java.util.stream.Collectors;
import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.Test;
import support.AdObject;
import support.Machine;
import support.NativeTest;
import support.StrictFront;

/** The property pages of single objects. */
@Tag("windows")
class ObjectViewsTest extends NativeTest {
  private static final String CHANGE_PASSWORD = "{AB721A53-1E2F-11D0-9819-00AA0040529B}";
  private static final String TELEPHONES = "homePhone pager mobile facsimileTelephoneNumber ipPhone info";
  private static final String ORGANIZATION = "title department company";

  private interface View {
    Properties read(Properties connection, String guid, ArrayList<?> tabs, NativeError errors);
  }

  private Properties tab(View view, AdObject object, String name) {
    Properties tabs = view.read(connection(), object.guid(), list(name), errors);
    errors.assertNone();
    return (Properties) tabs.get(name);
  }

  /** Gives each of the attributes a value of its own, and expects the tab to hold those and {@code more}. */
  private void assertShows(View view, AdObject object, String name, String attributes, Object... more) {
    Properties expected = properties(more);
    for (String attribute : attributes.split(" ")) {
      String value = Integer.toString(Math.abs(attribute.hashCode()) % 1_000_000);
      object.set(attribute, value);
      expected.put(attribute, value);
    }
    assertEquals(expected, tab(view, object, name), name);
  }

  private static Set<Object> trueKeys(Properties tab) {
    return tab.keySet().stream().filter(key -> tab.get(key).equals("true")).collect(Collectors.toSet());
  }

  @Test
  void showsThePlainTabsOfAUser() {
    View view = handler::GetUserObject;
    AdObject ann = ou.user("Ann", "displayName", "Ann Ærø", "sn", "Ærø", "mail", "ann@example.test", "l", "Oslo",
        "physicalDeliveryOfficeName", "B12", "msRTCSIP-PrimaryHomeServer", ou, "protocolSettings", list("HTTP", "POP3"),
        "mDBUseDefaults", false, "msExchVersion", 1L << 31, "altRecipient", ou);

    assertShows(view, ann, "General", "telephoneNumber", "fullName", "Ann Ærø", "displayName", "Ann Ærø", "lastName",
        "Ærø", "emailAddress", "ann@example.test", "officeLocations", "B12", "physicalDeliveryOfficeName", "B12");
    assertShows(view, ann, "Address", "streetAddress postOfficeBox postalCode st co");
    assertShows(view, ann, "Profile", "scriptPath profilePath homeDirectory homeDrive");
    assertShows(view, ann, "Telephones", TELEPHONES);
    assertShows(view, ann, "Organization", ORGANIZATION);
    assertShows(view, ann, "ExchangeServer", "mailNickName extensionAttribute1 extensionAttribute15 mdbstoragequota",
        "protocolsettings", list("HTTP", "POP3"), "mdbusedefaults", "false", "msExchVersion", "2147483648",
        "altRecipient", ou.dn());
    assertEquals(Map.of("msRTCSIP-PrimaryHomeServer", ou.dn()), tab(view, ann, "LcsServer"));
  }

  @Test
  void anEmptyUserHasEveryRequestedTabUnderTheNameGiven() {
    ArrayList<String> names = list("general", "ADDRESS", "Profile", "Telephones", "Organization", "ExchangeServer",
        "LogonHours", "LcsServer", "Members");
    Properties expected = properties("dialin", Map.of("msRASSavedFramedRoute", List.of()), "groups",
        Map.of("Groups", List.of(), "PrimaryGroup", "Domain Users"));
    names.forEach(name -> expected.put(name, Map.of()));
    names.addAll(List.of("dialin", "groups"));

    assertEquals(expected, handler.GetUserObject(connection(), ou.user("Ann").guid(), names, errors));
  }

  @Test
  void showsTheAccountFlags() {
    AdObject fresh = ou.user("Ann", "userAccountControl", 0x410202);
    AdObject bound = grant(ou.userWithPassword("Bob"), ace(DENY_OBJECT, 0, 0x100, EVERYONE, CHANGE_PASSWORD, null),
        ace(DENY_OBJECT, 0, 0x100, "S-1-5-10", CHANGE_PASSWORD, null));

    Properties account = tab(handler::GetUserObject, fresh, "Account");
    assertEquals(Set.of("accountDisabled", "normalAccount", "dontExpirePassword", "requirePreAuthentication",
                     "changePasswordNextLogon"),
        trueKeys(account));
    assertEquals(fresh.get("userPrincipalName"), account.get("userPrincipalName"));
    assertEquals(21 + 2, account.size());
    assertEquals(
        Set.of("normalAccount", "passwordCannotChanged"), trueKeys(tab(handler::GetUserObject, bound, "Account")));
  }

  @Test
  void showsDialInSettingsAndShiftedLogonHours() {
    byte[] hours = new byte[21];
    hours[0] = 1;
    hours[2] = 1 << 3;
    hours[20] = (byte) 0x80;
    AdObject ann = ou.user("Ann", "logonHours", hours, "msNPAllowDialin", true, "msRADIUSFramedIPAddress", 0xC0A8010A,
        "msRASSavedFramedRoute", "10.1.0.0/20 0.0.0.0 1");

    assertShows(handler::GetUserObject, ann, "DialIn",
        "msNPCallingStationID msRADIUSCallbackNumber msRADIUSServiceType "
            + "msRADIUS-FramedInterfaceId msRADIUS-FramedIpv6Prefix",
        "msNPAllowDialin", "true", "msRADIUSFramedIPAddress", "192.168.1.10", "msRASSavedFramedRoute",
        list("10.1.0.0,255.255.240.0"));
    Properties week = tab(handler::GetUserObject, ann, "LogonHours");
    assertEquals(7, week.size());
    assertEquals("000011"
            + "0".repeat(18),
        String.join("", values(week, "Sunday")));
    assertEquals("1"
            + "0".repeat(23),
        String.join("", values(week, "Monday")));
    assertEquals(Collections.nCopies(24, "0"), week.get("Saturday"));
  }

  @Test
  @Tag("linux")
  void asksTheTerminalServicesAsTheSessionsAccountOrNotAtAll() {
    AdObject ann = ou.user("Ann");
    Machine controller = Machine.of(DC1).terminalServices(ann.account(), "tsHomeDir", "H:\\ann", "tsShadowSettings", 3);
    try {
      Properties settings = tab(handler::GetUserObject, ann, "TerminalService");
      assertEquals(19, settings.size());
      assertEquals(List.of("H:\\ann", "3"), List.of(settings.get("tsHomeDir"), settings.get("tsShadowSettings")));
      assertEquals(List.of("EXAMPLE\\Administrator"), controller.identities("terminalServices"));

      controller.clearJournal().fail("terminalServices.query", 5);
      assertEquals(Map.of(), tab(handler::GetUserObject, ann, "TerminalService"));
      assertEquals(1, controller.subjects("terminalServices").size());

      controller.heal().clearJournal();
      Machine.local().fail("impersonation.logon", 1326);
      assertEquals(Map.of(), tab(handler::GetUserObject, ann, "TerminalService"));
      assertEquals(List.of(), controller.subjects("terminalServices"));
    } finally {
      Machine.local().heal();
    }
  }

  @Test
  void findsAUserByLogonName() {
    AdObject ann = ou.ou("A/B, C").user("Ann", "title", "Director");

    // The domain may also be given by its DNS name.
    for (String name : List.of(ann.logonName(), DC1.dnsName + "\\" + ann.account())) {
      assertEquals(Map.of("Organization", Map.of("title", "Director")),
          handler.GetUserObjectForNTFormat(connection(), name, list("Organization"), errors), name);
    }
    for (String unknown : List.of("EXAMPLE\\*", "OTHER\\" + ann.account(), ann.account())) {
      assertNull(handler.GetUserObjectForNTFormat(connection(), unknown, list("Organization"), errors), unknown);
    }
    assertEquals(
        Map.of(), handler.GetUserObjectForNTFormat(connection().controllers(), ann.logonName(), list(), errors));
  }

  @Test
  void showsAContact() {
    View view = handler::GetContactObject;
    AdObject cy = ou.contact("Cy");
    ou.group("Sales/East").addMembers(cy);

    assertShows(view, cy, "General",
        "givenName initials sn displayName description physicalDeliveryOfficeName telephoneNumber mail wWWHomePage");
    assertShows(view, cy, "Address", "streetAddress postOfficeBox l st postalCode co");
    assertShows(view, cy, "Telephones", TELEPHONES);
    assertShows(view, cy, "Organization", ORGANIZATION);
    assertEquals(Map.of("Groups", List.of("Sales/East")), tab(view, cy, "Groups"));
  }

  @Test
  void showsAComputerWithItsManagerAndLocalPassword() {
    View view = handler::GetComputerObject;
    String password = unique("Local-");
    AdObject manager = ou.user("Ann/Lee", "l", "Oslo", "telephoneNumber", "12", "title", "Not shown");
    AdObject desk = ou.computer("Desk", "managedBy", manager, "description", "Front", "ms-Mcs-AdmPwd", password,
        "ms-Mcs-AdmPwdExpirationTime", 6442450944L);

    Properties general = tab(view, desk, "General");
    assertEquals(List.of("Desk", "Front"), List.of(general.get("name"), general.get("description")));
    assertEquals(Set.of("workStationTrustAccount"), trueKeys(general));
    assertShows(view, desk, "OperatingSystem", "operatingSystem operatingSystemVersion operatingSystemServicePack");
    assertShows(view, desk, "Location", "location");
    assertEquals("Domain Computers", tab(view, desk, "Groups").get("PrimaryGroup"));
    assertEquals(Map.of("l", "Oslo", "telephoneNumber", "12", "FQDN", manager.get("canonicalName")),
        tab(view, desk, "ManagedBy"));

    Properties object = tab(handler::GetObject, desk, "Object");
    assertTrue(value(object, "whenCreated").matches("1\\d{17}") && value(object, "whenChanged").matches("1\\d{17}"));
    object.keySet().removeAll(Set.of("whenCreated", "whenChanged"));
    assertEquals(Map.of("ms-Mcs-AdmPwd", password, "ms-Mcs-AdmPwdExpirationTime", "6442450944", "objectClass",
                     desk.getAll("objectClass"), "uSNCreated", desk.get("uSNCreated"), "uSNChanged",
                     desk.get("uSNChanged"), "FQDN", desk.get("canonicalName")),
        object);
    log.assertLacks(password);
  }

  @Test
  void showsGroupsUnitsFoldersPrintersAndTheDomain() {
    AdObject group = ou.group("Team");
    ou.group("All").addMembers(group);
    assertShows(
        handler::GetGroupObject, group, "General", "mail info description", "name", "Team", "groupType", "-2147483646");
    assertEquals(Map.of("Groups", List.of("All")), tab(handler::GetGroupObject, group, "Groups"));

    ou.set("facsimileTelephoneNumber", "34", "l", "Oslo");
    assertShows(handler::GetOUObject, ou, "General",
        "description postalAddress telephoneNumber street st postalCode co", "faxNumber", "34", "localityName", "Oslo");

    AdObject folder = ou.create("volume", "Share", "uNCName", "x", "keywords", list("a", "b"));
    assertShows(handler::GetSharedFolderObject, folder, "General", "uNCName description", "keywords", list("a", "b"));

    AdObject printer = ou.create("printQueue", "Laser", "uNCName", "x", "printerName", "x", "serverName", "x",
        "shortServerName", "x", "versionNumber", 4, "printColor", true, "printDuplexSupported", false);
    assertShows(handler::GetPrinterObject, printer, "General", "location description driverName", "printColor", "true",
        "printDuplexSupported", "false");

    assertEquals("example", tab(handler::GetDomainDNSObject, DC1.root(), "General").get("name"));
    assertEquals("example.test/", tab(handler::GetDomainDNSObject, DC1.root(), "Object").get("FQDN"));
    assertEquals(Map.of(), tab(handler::GetDomainDNSObject, DC1.root(), "ManagedBy"));
  }

  @Test
  void anObjectOfAnotherClassHasNoTabs() {
    AdObject contact = ou.contact("Cy");
    for (View view : List.<View>of(handler::GetUserObject, handler::GetComputerObject, handler::GetGroupObject,
             handler::GetOUObject, handler::GetDomainDNSObject)) {
      reset();
      assertNull(tab(view, contact, "Object"));
      log.assertContains("80004002");
    }
    assertNotNull(tab(handler::GetUserObject, ou.computer("Desk"), "Object"));
  }

  @Test
  void onlyTheFlatReaderReportsAMissingObject() {
    AdObject ann = ou.user("Ann");
    ou.group("Team").addMembers(ann);
    String guid = ann.guid();
    assertEquals(Map.of("cn", List.of("Ann"), "memberOf", List.of("Team")),
        handler.GetObjectFromGUID(connection(), guid, list("cn", "memberOf", "title"), errors));

    ann.delete();
    assertEquals(Map.of(), handler.GetObject(connection(), guid, list("Object"), errors));
    errors.assertNone();
    assertEquals(Map.of(), handler.GetObjectFromGUID(connection(), guid, list("cn"), errors));
    errors.assertOnly("SEVERE", "80072030", "tirn.common_authentication.native.failure.some_authentication_problem");
  }

  @Test
  @Tag("linux")
  void readsAllTabsInOneRequestAndALargeAttributeWhole() {
    AdObject ann = ou.user("Ann");
    List.of("A", "B", "C", "D", "E").forEach(name -> ou.group(name).addMembers(ann));
    try (StrictFront front = StrictFront.start().valueLimit(4)) {
      handler.GetUserObject(front.connection(), ann.guid(), list("General", "Address", "Object", "DialIn"), errors);
      assertEquals(1, front.count(request -> request.dn().startsWith("<GUID=") || request.dn().equals(ann.dn())));

      Properties tabs = handler.GetUserObject(front.connection(), ann.guid(), list("Groups"), errors);
      assertHolds(values(tabs.get("Groups"), "Groups"), "A", "B", "C", "D", "E");
    }
  }
}
