package natives.groups;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertTrue;
import static support.Values.list;
import static support.Values.properties;
import static support.Values.value;

import java.util.ArrayList;
import java.util.List;
import java.util.Properties;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.Test;
import support.AdObject;
import support.Hosts;
import support.NativeTest;
import support.TestDomain;

/** A session on the partner forest that names DC1 as its controller meets example.test as another domain. */
class OtherDomainMembersTest extends NativeTest {
  private static final ArrayList<String> CLASSES = list("user", "group", "computer", "foreignSecurityPrincipal");

  private AdObject group;
  private AdObject reader;

  @BeforeAll
  void makeGroups() {
    reader = sharedOu.userWithPassword("Reader");
    group = sharedOu.group("Top").addMembers(
        sharedOu.user("Ann"), sharedOu.group("Nested").addMembers(sharedOu.user("Bob")));
  }

  @Test
  void aForeignPrincipalsRowDependsOnTheNamedController() {
    AdObject local = ou.group("Local", "groupType", 0x80000004).addMembers(PARTNER.root().user(unique("Guest")));
    String principal = local.get("member");
    ArrayList<String> attributes = list("distinguishedName", "objectClass");
    Properties named = properties("OTHER_DOMAIN_DN", principal, "FOREIGN_SECURITY_PRINCIPAL", "TRUE");

    handler.GetAdvGrpMembersByDC(
        connection(), local.dn(), DC1.host, true, attributes, CLASSES, properties(), null, false, listener, errors);
    handler.GetAdvGrpMembersByDC(
        connection(), local.dn(), DC1.host, false, attributes, CLASSES, properties(), null, false, listener, errors);
    handler.GetAdvGrpMembers(connection(), local.dn(), attributes, list(), properties(), null, false, listener, errors);
    handler.GetBulkMigNestedMembers(connection(), list(local.dn()), attributes, CLASSES, listener, errors);

    assertEquals(3, listener.rows().size());
    assertEquals(named, listener.rows().get(0));
    assertEquals(principal, value(listener.rows().get(1), "distinguishedName"));
    named.putAll(properties("MEMBER_VIA_GROUP", local.dn(), "HEIRARCHY", list("Local")));
    assertEquals(named, listener.rows().get(2));
  }

  @Test
  void membersAreOpenedOnTheFirstControllerOfTheirDomainThatAnswers() {
    ArrayList<String> hosts = list(Hosts.REFUSING, null, DC1.host, Hosts.UNKNOWN);
    report(PARTNER.connection(), group, false, domains(hosts, AdObject.USER_PASSWORD));
    listener.assertColumn("cn", "Ann", "Nested", "Bob");
    assertEquals(List.of(DC1.host, Hosts.UNKNOWN), hosts);

    report(PARTNER.connection(), group, true, domains(hosts, AdObject.USER_PASSWORD));
    assertEquals(3, listener.rows().size());
    listener.row("cn", "Nested");
    assertTrue(listener.rows().contains(properties("OTHER_DOMAIN_DN", sharedOu.child("Bob").dn())));

    report(PARTNER.connection(), group, false, properties());
    assertEquals(List.of(), listener.rows());
  }

  @Test
  void aRefusedPasswordIsNotTriedAgain() {
    ArrayList<String> hosts = list(DC1.host, DC1.host);
    report(PARTNER.connection(), group, false, domains(hosts, "wrong"));

    assertEquals(List.of(), listener.rows());
    assertEquals(List.of(), hosts);
    assertEquals(1, log.containing("cross domain UserName/PassWord is Wrong,breaks").size());
  }

  @Test
  void aMemberThatHasGoneCostsOnlyItsOwnRow() {
    AdObject[] members = {ou.user("A"), ou.user("B"), ou.user("C")};
    AdObject team = ou.group("Team").addMembers(members);
    ArrayList<String> hosts = list(DC1.host);
    listener.onRow(row -> {
      if (listener.rows().size() == 1) {
        DC1.object(team.getAll("member").get(1)).delete();
      }
    });

    handler.GetAdvGrpMembersByDC(PARTNER.connection(), team.dn(), DC1.host, false, list("cn"), CLASSES, properties(),
        domains(hosts, AdObject.USER_PASSWORD), false, listener, errors);

    assertEquals(2, listener.rows().size());
    assertEquals(List.of(DC1.host), hosts);
  }

  /**
   * "Domain Guests" has the same relative identifier in both domains, and in each a "Guest" whose primary group it is.
   */
  @Test
  void primaryMembersComeFromTheGroupsOwnDomainOnly() {
    AdObject guests = DC1.wellKnown("Domain Guests");
    AdObject team = ou.group("Team").addMembers(guests);
    Properties domains = domains(list(DC1.host), AdObject.USER_PASSWORD);

    report(PARTNER.connection(), team, false, domains);
    assertEquals(List.of(), listener.onlyRow().get("member"));

    Properties withCatalog = PARTNER.connection().with("GC_LIST", list(DC1.host));
    // By its name, this account belongs to a child domain.
    AdObject child = DC1.root().child("DC", unique("child"));
    TestDomain.ldbmodify("dn: " + child.dn() + "\nchangetype: add\nobjectClass: domainDNS\n");
    AdObject namesake = child.user("Namesake").setPrimaryGroup(guests);
    try {
      report(withCatalog, team, false, domains);
    } finally {
      namesake.delete();
      child.delete();
      // Samba keeps the group's inactive link to its deleted primary member, which its dbcheck removes while it
      // reports it as an error. The repair tells nothing of the test, and must not hide the test's own failure.
      TestDomain.run("sh", "-c", "samba-tool dbcheck \"$0\" --scope=base --fix --yes > /dev/null; exit 0", guests.dn());
    }
    listener.assertColumn("distinguishedName", guests, DC1.wellKnown("Guest"));

    List<?> found = handler.GetObjectsWithOutListenerFromGCUsingDN(
        withCatalog, guests.dn(), list("member", "objectSID"), "(objectClass=group)", errors);
    assertEquals(List.of(), ((Properties) found.get(0)).get("member"));
  }

  private void report(Properties connection, AdObject top, boolean otherDomainRows, Properties domains) {
    reset();
    handler.GetAdvGrpMembersByDC(connection, top.dn(), DC1.host, otherDomainRows,
        list("cn", "distinguishedName", "member"), CLASSES, properties(), domains, false, listener, errors);
    errors.assertNone();
  }

  private Properties domains(ArrayList<String> hosts, String password) {
    return properties(DC1.baseDn, properties("DC_LIST", hosts, "USER_NAME", reader.logonName(), "PASSWORD", password));
  }
}
