package natives.reports;

import static org.junit.jupiter.api.Assertions.assertTrue;
import static support.Controller.DC1;
import static support.Controller.DC2;
import static support.TestDomain.unique;
import static support.Values.list;

import java.util.ArrayList;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.Test;
import support.AdObject;
import support.Hosts;

/** The reports that read a named controller. The session is on DC1, and only DC2 knows the cast. */
class UserControllerReportsTest extends UserListing {
  private String container;
  private AdObject active;
  private AdObject machine;

  @BeforeAll
  void hireTheCast() {
    AdObject branch = DC2.root().ou(unique("Branch"));
    container = branch.dn();
    active = branch.userWithPassword("Lee (*), Ann");
    machine = branch.computer("Machine");
    branch.user("Idle");
    assertTrue(active.canBind(AdObject.USER_PASSWORD));
  }

  @Test
  void filtersRunOnTheNamedController() {
    String filter = "(cn=Idle)";
    handler.GetRecentlyBadLoginUsers(connection(), container, DC2.host, filter, list("cn"), listener, errors);
    assertListed("Idle");
    handler.GetInActiveUsers(connection(), container, DC2.host, filter, list("cn"), listener, errors);
    assertListed("Idle");
    handler.GetRecentlyLoggedOnUsers(connection(), container, DC2.host, list("cn"), filter, listener, errors);
    assertListed("Idle");
    handler.GetSearchObjects(connection().ssl(), container, DC2.host, filter, list("cn"), listener, errors);
    log.assertLacks("SSL bind not");
    assertListed("Idle");
    handler.GetNeverLoggedInUsers(connection(), container, DC2.host, list("cn"), listener, errors);
    assertListed("Idle");

    handler.GetNeverLoggedInUsers(connection(), container, DC1.host, list("cn"), listener, errors);
    assertMissingContainerReported();
  }

  @Test
  void aListSelectsItsObjectsAndAnEmptyOneAll() {
    ArrayList<String> dns = list(active.dn(), machine.dn());
    handler.GetUsersRealLastLogon(connection(), container, DC2.host, dns, list("cn"), listener, errors);
    assertListed("Lee (*), Ann");
    handler.GetOtherDomainObjects(connection(), container, DC2.host, dns, list("cn"), listener, errors);
    assertListed("Lee (*), Ann", "Machine");
    handler.GetRealLastLogon(connection(), container, DC2.host, list(), list("cn"), listener, errors);
    assertListed("Lee (*), Ann", "Idle");
  }

  @Test
  void onlyTheFailureOfThePlainBindIsReported() {
    ou.user("Ann");
    handler.GetInActiveUsers(connection().ssl(), ou.dn(), Hosts.UNCERTIFIED, "(cn=Ann)", list("cn"), listener, errors);
    log.assertContains("SSL bind not supported in dc " + Hosts.UNCERTIFIED);
    assertListed("Ann");

    handler.GetSearchObjects(connection().ssl(), ou.dn(), Hosts.REFUSING, "(cn=Ann)", list("cn"), listener, errors);
    log.assertContains("SSL bind not supoorted in dc " + Hosts.REFUSING);
    errors.assertOnly("SEVERE", "8007203a", BIND_FAILURE);
  }
}
