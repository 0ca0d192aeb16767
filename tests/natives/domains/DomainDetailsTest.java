package natives.domains;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNull;
import static org.junit.jupiter.api.Assertions.assertSame;
import static org.junit.jupiter.api.Assertions.assertTimeoutPreemptively;
import static org.junit.jupiter.api.Assertions.assertTrue;
import static support.Controller.DC1;
import static support.Controller.DC2;
import static support.Controller.PARTNER;
import static support.Values.assertHolds;
import static support.Values.column;
import static support.Values.list;
import static support.Values.properties;

import java.time.Duration;
import java.util.List;
import java.util.Properties;
import java.util.stream.Collectors;
import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.Test;
import support.AdObject;
import support.ConnectionSettings;
import support.Hosts;
import support.LdapRequest;
import support.NativeTest;
import support.StrictFront;

/** Checking a domain's configuration, and reading what there is to know of the domain. */
class DomainDetailsTest extends NativeTest {
  private static final String KEY = "tirn.domain_confg.native.";
  private static final int CONNECT_LIMIT_SECONDS = 10;

  @Test
  void theDetailsComeFromTheLastControllerOfTheDomain() {
    DC2.start();
    PARTNER.start();
    Properties typed = connection()
                           .ssl()
                           .with("DOMAIN_NAME", "eXample")
                           .with("DOMAIN_SID", "stale")
                           .controllers(DC1.host, Hosts.REFUSING, DC2.host, PARTNER.host);

    Properties details = handler.GetDomainDetails(typed, errors);

    assertEquals(
        properties("DEFAULT_NAMING_CONTEXT", DC1.baseDn, "ROOT_DOMAIN_NAMING_CONTEXT", DC1.baseDn,
            "SCHEMA_NAMING_CONTEXT", DC1.schemaDn, "CONFIGURATION_NAMING_CONTEXT", DC1.configurationDn, "FOREST_NAME",
            "example", "FOREST_DN", DC1.baseDn, "FOREST_DNS_ZONES", "DC=ForestDnsZones," + DC1.baseDn,
            "DOMAIN_DNS_ZONES", "DC=DomainDnsZones," + DC1.baseDn, "DOMAIN_DNS_NAME", DC1.dnsName, "DOMAIN_FLAT_NAME",
            DC1.flatName, "USER_DOMAIN_DNS_NAME", DC1.dnsName, "USER_DOMAIN_FLAT_NAME", DC1.flatName,
            "DOMAIN_FUNCTIONAL_LEVEL", "Windows Server 2008 R2", "FOREST_FUNCTIONAL_LEVEL", "Windows Server 2008 R2",
            "DOMAIN_GUID", DC1.root().guid(), "DOMAIN_SID", DC1.root().sid(), "UPN_SUFFIXES", list()),
        details);
    log.assertContains("ldapDCPath is LDAP://" + DC2.host + ":636/");
    assertEntries("WARNING " + Hosts.REFUSING + " 8007203a warning.server_not_opertional",
        "WARNING " + PARTNER.host + "  warning.domain_domaincontroller_mismatch");
  }

  @Test
  @Tag("windows")
  void anAccountWithoutItsDomainHasNoDomainToName() {
    Properties details = handler.GetDomainDetails(connection().onlyTheReadmeKeys(), errors);

    assertEquals(DC1.flatName, details.get("DOMAIN_FLAT_NAME"));
    assertEquals(List.of("-", "-"), List.of(details.get("USER_DOMAIN_DNS_NAME"), details.get("USER_DOMAIN_FLAT_NAME")));
  }

  @Test
  @Tag("windows")
  void aConfigurationWithoutAUsableControllerGivesNothing() {
    String down = "WARNING " + Hosts.REFUSING + " 8007203a warning.server_not_opertional";
    String refused = "WARNING " + DC1.host + " 8007052e warning.username/password.wrong";

    assertRejected(connection().controllers(), "SEVERE example.test  failure.given_servers_not_opertional");
    assertRejected(connection().controllers(Hosts.REFUSING), down,
        "SEVERE example.test 8007203a failure.given_servers_not_opertional");
    assertRejected(connection().password("Not-the-password"), refused,
        "SEVERE example.test 8007052e failure.username/password.wrong");
    assertRejected(connection().password("Not-the-password").controllers(Hosts.REFUSING, DC1.host), down, refused,
        "SEVERE example.test  failure.check_domaincontrollers_authentication");
    assertRejected(connection().with("DOMAIN_NAME", "other.test"),
        "WARNING " + DC1.host + "  warning.domain_domaincontroller_mismatch",
        "SEVERE other.test  failure.domain_domaincontroller_mismatch");
  }

  @Test
  @Tag("windows")
  void aControllerThatStopsAnsweringOnceBoundCountsAsDown() {
    Properties typed = connection().controllers(Hosts.stalling(), DC1.host);
    Duration limit = Duration.ofSeconds(CONNECT_LIMIT_SECONDS + 10);

    assertEquals(DC1.flatName,
        assertTimeoutPreemptively(limit, () -> handler.GetDomainDetails(typed, errors)).get("DOMAIN_FLAT_NAME"));
    assertEntries("WARNING " + Hosts.stalling() + " 8007203a warning.server_not_opertional");

    reset();
    List<?> rows = assertTimeoutPreemptively(limit, () -> handler.DcSelectionIntelligence(typed, errors));
    assertEquals(List.of(Hosts.stalling(), DC1.host), column(rows, "domainControllerName"));
    assertEquals(Double.MAX_VALUE, timeOf(rows.get(0)));
    errors.assertNone();
  }

  @Test
  void aControllerThatStopsAnsweringIsNotRead() {
    try (StrictFront front = StrictFront.start()) {
      // The first read of the root DSE finds the default naming context for the validating binds.
      front.fail(1,
          request
          -> request.isBaseRead() && request.attributes().contains("objectClass") && request.dn().isEmpty(),
          51);
      assertRejected(front.connection(), "SEVERE example.test  failure.unable_to_get_domain_dns/flat_name");
    }
  }

  @Test
  void aControllerThatStopsAnsweringWhileItsDomainIsCheckedIsNotWaitedFor() {
    try (StrictFront front = StrictFront.start()) {
      // The read of the root DSE that finds which domain the controller serves.
      front.ignore(
          1, request -> request.isBaseRead() && request.attributes().contains("objectClass") && request.dn().isEmpty());
      assertTimeoutPreemptively(Duration.ofSeconds(CONNECT_LIMIT_SECONDS + 10),
          () -> assertRejected(front.connection(), "SEVERE example.test  failure.unable_to_get_domain_dns/flat_name"));
      assertTrue(front.faultsStruck());
    }
  }

  @Test
  @Tag("windows")
  void anAccountIsAnAdministratorThroughAnyNesting() {
    AdObject ann = ou.userWithPassword("Ann");
    assertEquals(0, handler.CheckAdminPrivilegeGC(connection().as(ann), DC1.host, errors));
    assertEquals(DC1.flatName, handler.GetDomainDetails(connection().as(ann), errors).get("DOMAIN_FLAT_NAME"));
    assertEntries("WARNING example.test  warning.user/system.no_adminprivilege");

    AdObject team = ou.group("Team").addMembers(ann);
    for (AdObject admins : List.of(DC1.wellKnown("Domain Admins"), DC1.wellKnown("Enterprise Admins"),
             DC1.object("CN=Administrators,CN=Builtin," + DC1.baseDn))) {
      admins.addMembers(team);
      assertEquals(1, handler.CheckAdminPrivilegeGC(connection().as(ann), null, errors));
      admins.remove("member", team);
    }

    Properties unfindable =
        connection().as(ann).with("USER_DISTINGUISHED_NAME", ann.logonName()).with("USER_NAME", "*");
    assertEquals(1, handler.CheckAdminPrivilegeGC(unfindable, null, errors));
    log.assertContains("(sAMAccountName=\\2a)", "defaulted to true");

    for (String name : List.of("DOMAIN_DNS_NAME", "DOMAIN_FLAT_NAME")) {
      reset();
      assertEquals(1, handler.CheckAdminPrivilegeGC(connection().as(ann).without(name), DC1.host, errors), name);
      log.assertContains("Checking AdminPrivelage started..",
          "Either Domain DNS 0r FLAT Name is Null and AdminPrivelage defaulted to true");
      log.assertLacks("Either UsrDN or GrpDN Null");
      log.assertLacks("Checking AdminPrivelage Finished..");
      errors.assertNone();
    }
  }

  @Test
  @Tag("windows")
  void anAccountWithoutItsDomainOrNameIsNotLookedFor() {
    AdObject ann = ou.userWithPassword("Ann");
    for (String key : List.of("USER_DOMAIN_NAME", "USER_NAME")) {
      reset();
      Properties lacking = connection().as(ann).with("USER_DISTINGUISHED_NAME", ann.logonName()).without(key);
      assertEquals(1, handler.CheckAdminPrivilegeGC(lacking, null, errors), key);
      log.assertContains("Usrfilter is:", "Either UsrDN or GrpDN Null or GrpDN1 null,so AdminPrivelage Unchecked");
      assertEquals(3, log.containing("ldapQuery is").size(), key + ": the searches for the three groups alone");
      errors.assertNone();
    }
  }

  @Test
  @Tag("windows")
  void aCatalogIsAskedOnlyFromTheForestRoot() {
    Properties withoutRoot = connection().as(ou.userWithPassword("Ann")).without("ROOT_DOMAIN_NAMING_CONTEXT");

    assertEquals(0, handler.CheckAdminPrivilegeGC(withoutRoot, DC1.host, errors));
    assertEquals("ROOT_DOMAIN_NAMING_CONTEXT", errors.assertOnly("SEVERE", "80070057").name);
    log.assertLacks("ldapQuery is");

    reset();
    assertEquals(0, handler.CheckAdminPrivilegeGC(withoutRoot, null, errors));
    errors.assertNone();
  }

  @Test
  @Tag("windows")
  void factsOfTheConfiguredDomain() {
    assertEquals(DC1.root().sid(), handler.GetDomainSid(connection(), errors));
    assertEquals(DC1.root().guid(), handler.GetDomainGuid(connection(), errors));
    assertEquals(
        List.of(properties("name", PARTNER.dnsName, "trustAttributes", "8", "trustDirection", "3", "trustType", "2")),
        handler.GetTrustDetails(connection(), errors));

    AdObject partitions = DC1.object("CN=Partitions," + DC1.configurationDn);
    try {
      partitions.set("uPNSuffixes", "bücher.test");
      assertEquals("bücher.test", handler.GetUpnSuffixes(connection(), errors));
      partitions.add("uPNSuffixes", "second.test");
      assertHolds((List<?>) handler.GetUpnSuffixes(connection(), errors), "bücher.test", "second.test");
    } finally {
      partitions.set("uPNSuffixes", list());
    }
    errors.assertNone();

    assertEquals(List.of(), handler.GetUpnSuffixes(connection().controllers(), errors));
    assertNull(handler.GetTrustDetails(connection().controllers(), errors));
  }

  @Test
  @Tag("windows")
  void globalCatalogsComeFromTheLocator() {
    assertEquals("\\\\" + DC1.host, handler.GetNearestGC(connection(), null, errors));
    assertNull(handler.GetNearestGC(connection(), "nowhere.test", errors));
    assertEquals(List.of(DC1.host), handler.GetGCs(connection(), errors));
  }

  @Test
  void globalCatalogsComeFromTheSitesWhereTheLocatorCannotAsk() {
    assertSame(DC1.host, handler.GetGCList(connection().ssl(), list(Hosts.REFUSING, DC1.host), errors).get(0));

    try (StrictFront front = StrictFront.start()) { // It has no port on which the locator could ask it.
      assertTrue(handler.GetGCs(front.connection(), errors).get(0).toString().matches("DC[12]"));
      errors.assertNone();
      String sites = "CONFIGURATION_NAMING_CONTEXT";
      assertEquals(List.of(), handler.GetGCs(front.connection().without(sites), errors));
      assertEquals(sites, errors.assertOnly("SEVERE", "80070057").name);
    }
  }

  @Test
  void eachBindIsTimedOnAConnectionOfItsOwn() {
    try (StrictFront front = StrictFront.start()) {
      front.fail(3, request -> request.kind() == LdapRequest.Kind.BIND, 49);
      ConnectionSettings settings =
          front.connection().controllers(front.host(), Hosts.REFUSING, front.host(), front.host(), DC1.host);

      List<?> rows = handler.DcSelectionIntelligence(settings, errors);

      assertEquals(List.of(front.host(), Hosts.REFUSING, front.host()), column(rows, "domainControllerName"));
      assertTrue(timeOf(rows.get(0)) > 0 && timeOf(rows.get(0)) < 10_000);
      assertEquals(Double.MAX_VALUE, timeOf(rows.get(1)));
      errors.assertOnly("SEVERE", "8007052e", "tirn.common_authentication.native.failure.username_password.wrong");
    }
  }

  private static double timeOf(Object row) {
    return (Double) ((Properties) row).get("time");
  }

  private void assertRejected(Properties typed, String... entries) {
    reset();
    assertEquals(new Properties(), handler.GetDomainDetails(typed, errors));
    assertEntries(entries);
  }

  private void assertEntries(String... expected) {
    assertEquals(List.of(expected),
        errors.getEntries()
            .stream()
            .map(entry -> String.join(" ", entry.severity, entry.name, entry.code, entry.key.replace(KEY, "")))
            .collect(Collectors.toList()));
  }
}
