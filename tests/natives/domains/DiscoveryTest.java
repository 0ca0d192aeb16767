package natives.domains;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNull;
import static support.Controller.DC1;
import static support.Controller.DC2;
import static support.Controller.PARTNER;
import static support.Values.assertHolds;
import static support.Values.list;

import com.brimstaff.kol.vekt.common.server.DomainHandler;
import java.util.List;
import java.util.Map;
import java.util.Set;
import org.junit.jupiter.api.Test;
import support.AdObject;
import support.Machine;
import support.NativeTest;
import support.ProcessTicket;
import support.TestDomain;

/** What the library finds out without a configured domain, as the process. */
class DiscoveryTest extends NativeTest {
  @Test
  void theMachineNamesItsDomain() {
    Machine.local().set("settings", "domain", "BÜRO");
    assertEquals("BÜRO", handler.GetLocalDomain());
    assertEquals(1, handler.IsLocalDomain("büro"));
    assertEquals(0, handler.IsLocalDomain("OTHER"));

    Machine.local().fail("workstation.domain", 5);
    assertNull(handler.GetLocalDomain());
    assertEquals(1, handler.IsLocalDomain("OTHER"));
  }

  @Test
  void controllersAreListedFromTheDirectoryByEitherNameOfTheDomain() {
    // DNS names DC1 alone; the directory's server objects name DC2 too, although it is not running. They come in the
    // directory's order, which a new domain may change.
    try (ProcessTicket process = new ProcessTicket(ou.userWithPassword("Ann"))) {
      assertHolds(handler.GetDCName(DC1.dnsName), DC1.host, DC2.host);
      assertHolds(handler.GetDCName(DC1.flatName), DC1.host, DC2.host);
      assertNull(handler.GetDCName(null));
      assertNull(handler.GetDCName("bücher.test"));
      log.assertContains("Resolving DC Names for DomainName:bücher.test", "DsBind Failed returned:1355");
    }
  }

  @Test
  void controllersAreListedOnlyToAProcessWithAnIdentity() {
    assertNull(handler.GetDCName(DC1.dnsName));
    log.assertContains("Resolving DC Names for DomainName:example.test", "DsBind Failed returned:1326");
  }

  @Test
  void aServerWithoutAHostNameIsCountedButNotListed() {
    AdObject server = DC1.object("CN=DC2,CN=Servers,CN=Default-First-Site-Name,CN=Sites," + DC1.configurationDn);
    try (ProcessTicket process = new ProcessTicket(ou.userWithPassword("Ann"))) {
      server.remove("dNSHostName", DC2.host);
      assertEquals(List.of(DC1.host), handler.GetDCName(DC1.dnsName));
      List<String> named = log.containing(".DcName: ");
      named.replaceAll(line -> line.replaceFirst("^\\d+\\.", ""));
      assertHolds(named, "DcName: " + DC1.host + "\n", "DcName: \n");
      log.assertContains("Resolving DC Names finished ");
    } finally {
      server.set("dNSHostName", DC2.host);
    }
  }

  @Test
  void aReadOnlyControllerIsListedByTheReplicaThatItHolds() {
    AdObject agent =
        DC1.object("CN=NTDS Settings,CN=DC2,CN=Servers,CN=Default-First-Site-Name,CN=Sites," + DC1.configurationDn);
    List<String> masters = agent.getAll("msDS-hasMasterNCs");
    List<String> legacyMasters = agent.getAll("hasMasterNCs");
    try (ProcessTicket process = new ProcessTicket(ou.userWithPassword("Ann"))) {
      // Only the system may write these.
      replaceAsSystem(
          agent, "msDS-hasMasterNCs", list(), "hasMasterNCs", list(), "msDS-hasFullReplicaNCs", list(DC1.baseDn));
      assertHolds(handler.GetDCName(DC1.dnsName), DC1.host, DC2.host);
    } finally {
      replaceAsSystem(
          agent, "msDS-hasMasterNCs", masters, "hasMasterNCs", legacyMasters, "msDS-hasFullReplicaNCs", list());
    }
  }

  /** Pairs of a name and the list of its new values. */
  private static void replaceAsSystem(AdObject object, Object... pairs) {
    StringBuilder ldif = new StringBuilder("dn: " + object.dn() + "\nchangetype: modify\n");
    for (int i = 0; i < pairs.length; i += 2) {
      ldif.append("replace: " + pairs[i] + "\n");
      for (Object value : (List<?>) pairs[i + 1]) {
        ldif.append(pairs[i] + ": " + value + "\n");
      }
      ldif.append("-\n");
    }
    TestDomain.ldbmodify(ldif.toString());
  }

  @Test
  void discoveryPrefersTheMachinesOwnDomainToTheFirstThatItSees() {
    PARTNER.start();
    try (ProcessTicket process = new ProcessTicket(ou.userWithPassword("Ann"))) {
      Machine.local().set(
          "settings", "domain", DC1.flatName, "visibleDomains", "HOME," + PARTNER.dnsName + "," + DC1.flatName);
      handler.GetValidDomains();
      Map<String, List<String>> domains = DomainHandler.takeDomains();
      assertEquals(Set.of(DC1.dnsName), domains.keySet());
      assertHolds(domains.get(DC1.dnsName), DC1.host, DC2.host);

      Machine.local().set("settings", "domain", "HOME");
      handler.GetValidDomains();
      assertEquals(Map.of(PARTNER.dnsName, List.of(PARTNER.host)), DomainHandler.takeDomains());
      log.assertContains("Added domain is not local", "Added domain is not local", "Finished with total domain of 1");
    }
  }

  @Test
  void theProcessWorksWithItsOwnTicket() {
    assertNull(handler.GetLocalRootDomainNamingContext());

    AdObject ann = ou.userWithPassword("Ann");
    try (ProcessTicket process = new ProcessTicket(ann)) {
      assertEquals(DC1.baseDn, handler.GetLocalRootDomainNamingContext());

      Machine.local().set("settings", "userName", ann.account());
      assertEquals(0, handler.CheckAdminPrivilegeGC(process.connection(), null, errors));
      Machine.local().set("settings", "userName", "SYSTEM", "computerName", "DC1");
      assertEquals(0, handler.CheckAdminPrivilegeGC(process.connection(), null, errors));
      log.assertContains("userDN is CN=DC1,OU=Domain Controllers,");
      errors.assertNone();
    }
  }
}
