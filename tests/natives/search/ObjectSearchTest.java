package natives.search;

import static org.junit.jupiter.api.Assertions.*;
import static support.Values.*;

import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.Properties;
import java.util.Set;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.Test;
import support.AdObject;
import support.Hosts;
import support.LdapRequest;
import support.NativeTest;
import support.RecordingListener;
import support.StrictFront;

/** The searches and counts of the object pickers. */
@Tag("windows")
class ObjectSearchTest extends NativeTest {
  private static final String PEOPLE = "(objectCategory=person)";
  private static final ArrayList<String> CN = list("cn");

  private AdObject ann;
  private AdObject bob;
  private AdObject cy;
  private AdObject team;
  private AdObject desk;
  private String base;

  @BeforeAll
  void makeObjects() {
    ann = sharedOu.user("Ann", "title", "Director");
    bob = sharedOu.ou("Sales/East").user("Bob");
    cy = sharedOu.contact("Cy", "title", "Director");
    team = sharedOu.group("Team").addMembers(ann);
    desk = sharedOu.computer("Desk");
    base = sharedOu.dn();
  }

  @Test
  void sendsRowsOrReturnsThem() {
    handler.GetObjects(connection(), base, list("cn", "memberOf"), PEOPLE, listener, errors);
    listener.assertColumn("cn", "Ann", "Bob", "Cy");
    assertEquals(List.of(team.guid()), column((List<?>) listener.row("cn", "Ann").get("memberOf"), "objectGUID"));

    reset();
    assertEquals(
        List.of(), handler.GetObjectsWithListener(connection(), base, CN, PEOPLE, listener.excludeChildOu(), errors));
    listener.assertColumn("cn", "Ann", "Cy");

    reset();
    assertHolds(
        column(handler.GetObjectsWithListener(connection(), base, CN, PEOPLE, listener.returnData(), errors), "cn"),
        "Ann", "Bob", "Cy");
    assertHolds(column(handler.GetObjectsWithOutListener(connection(), base, CN, "cn=B*", errors), "cn"), "Bob");
    assertEquals(List.of(), listener.rows());

    reset();
    handler.GetUser(connection(), base, CN, "(title=Director)", listener, errors);
    listener.assertColumn("cn", "Ann");
    errors.assertNone();
  }

  @Test
  void stopsWhenTheListenerIsComplete() {
    handler.GetObjects(connection(), base, CN, PEOPLE, listener.stopAfter(1), errors);
    assertEquals(1, listener.rows().size());
    log.assertContains("herror in GetObjects of getnextrow 0");

    RecordingListener complete = new RecordingListener().returnData().stopAfter(0);
    assertEquals(List.of(), handler.GetObjectsWithListener(connection(), base, CN, PEOPLE, complete, errors));
  }

  @Test
  void onlyLogsAFailedBindOrSearch() {
    String missing = sharedOu.child("OU", "Missing").dn();
    assertEquals(List.of(), handler.GetObjectsWithOutListener(connection(), missing, CN, PEOPLE, errors));
    assertEquals(List.of(), handler.GetObjectsWithOutListener(connection(), base, CN, "((", errors));
    assertEquals(List.of(), handler.GetObjectsWithOutListenerFromGCUsingDN(connection(), missing, CN, PEOPLE, errors));
    assertEquals(0, handler.GetCount(connection(), missing, PEOPLE, errors));
    assertNull(handler.GetMultiDCCount(connection(), base, Hosts.REFUSING, PEOPLE, false, errors));
    handler.SearchADObjects(connection(), missing, "Ann", listener, errors);

    errors.assertNone();
    log.assertContains("error code is : 80072030 ", "herror in GetObjects of getnextrow 8007203e",
        "Object Bind Failed,bind str: LDAP://" + Hosts.REFUSING, "Object Bind Failed in SearchADObjects");
  }

  @Test
  void searchesTheGlobalCatalog() {
    assertHolds(column(handler.GetObjectsWithOutListenerFromGCUsingDN(connection(), base, CN, PEOPLE, errors), "cn"),
        "Ann", "Bob", "Cy");
    log.assertContains("SSL bind not supported in GC " + DC1.host, "GC binding string: GC://" + DC1.host + "/" + base,
        "total count of objs: 3");

    String filter = "(sAMAccountName=" + bob.account() + ")";
    assertHolds(column(handler.GetObjectsWithOutListenerFromGC(connection(), null, CN, filter, errors), "cn"), "Bob");
    assertEquals(
        List.of(), handler.GetObjectsWithOutListenerFromGC(connection().without("GC_LIST"), null, CN, filter, errors));
    errors.assertNone();
  }

  @Test
  @Tag("linux")
  void searchesTheCatalogOverSslWhenItCan() {
    String filter = "(sAMAccountName=" + bob.account() + ")";
    assertEquals(1, handler.GetObjectsWithOutListenerFromGC(connection().ssl(), null, CN, filter, errors).size());
    assertEquals(List.of("GC binding string: GC://" + DC1.host + ":3269"), log.containing("GC binding"));

    Properties uncertified = connection().ssl().with("GC_LIST", list(Hosts.UNCERTIFIED));
    assertEquals(1, handler.GetObjectsWithOutListenerFromGC(uncertified, null, CN, filter, errors).size());
    log.assertContains("SSL bind not supported in GC " + Hosts.UNCERTIFIED);
  }

  @Test
  void findsAndCountsDeletedObjects() {
    List<AdObject> gone = List.of(ou.user("Dee"), ou.user("Ed"), ou.group("Old"));
    Object[] guids = gone.stream().map(AdObject::guid).toArray();
    gone.forEach(AdObject::delete);
    String filter = "(&(isDeleted=TRUE)(lastKnownParent=" + ou.dn() + "))";

    handler.GetDeletedObjects(connection(), list("objectGUID"), filter, listener, errors);
    listener.assertColumn("objectGUID", guids);
    assertHolds(column(handler.GetDeletedObjectsWithOutListener(connection(), list("objectGUID"), filter, errors),
                    "objectGUID"),
        guids);
    Map.of("User", 2, "group", 1, "person", 0)
        .forEach((objectClass, count)
                     -> assertEquals(count,
                         handler.GetRecentlyDeletedObjectCount(connection(), null, filter, objectClass, errors)));
    errors.assertNone();
  }

  @Test
  void sendsPrincipalsWithTheirIdentifiers() {
    handler.SearchUser(connection(), "(sAMAccountName=" + ann.account() + ")", listener, errors);
    Properties row = listener.onlyRow();
    assertEquals(Set.of("cn", "name", "objectClass", "distinguishedName", "objectSID", "whenCreated", "whenChanged",
                     "sAMAccountName", "objectGUID"),
        row.keySet());
    assertEquals(ann.uuid().toString().toUpperCase(), value(row, "objectGUID"));

    reset();
    handler.SearchSIDs(connection(), base, "(objectSid=*)", listener, errors);
    listener.assertColumn("objectSID", ann.sid(), bob.sid(), team.sid(), desk.sid());

    reset();
    assertEquals(List.of(), handler.GetSecurityPrincipals(connection(), listener, errors));
    assertTrue(listener.column("objectSID").containsAll(List.of(ann.sid(), team.sid(), desk.sid(), "S-1-1-0")));
    assertFalse(listener.column("cn").contains(PARTNER.flatName + "$"));
    errors.assertNone();
  }

  @Test
  void aSearchTextCannotChangeTheFilter() {
    AdObject brackets = ou.user("Lee (temp)");
    AdObject backslash = ou.user("Max", "sn", "a\\z\\");
    Map<String, List<AdObject>> cases =
        Map.of("Lee (temp)", List.of(brackets), "*e \\28t*", List.of(brackets), brackets.account(), List.of(brackets),
            "a\\z\\", List.of(backslash), "*\\", List.of(backslash), "x)(cn=*", List.of(), "x\\2", List.of());

    cases.forEach((text, expected) -> {
      reset();
      handler.SearchADObjects(connection(), ou.dn(), text, listener, errors);
      listener.assertColumn("objectGUID", expected.stream().map(AdObject::guid).toArray());
      log.assertLacks("herror");
    });
  }

  @Test
  void counts() {
    assertEquals(3, handler.GetCount(connection(), base, PEOPLE, errors));
    assertEquals(2, handler.GetOneLevelCount(connection(), base, PEOPLE, errors));
    assertEquals(0, handler.GetCount(connection(), base, "(cn=Nobody)", errors));
    assertHolds(handler.GetMultiDCCount(connection(), base, DC1.host, PEOPLE, true, errors), ann.guid(), cy.guid());
    log.assertLacks("herror");
  }

  @Test
  @Tag("linux")
  void countsPageByPageOnTheNamedController() {
    try (StrictFront front = StrictFront.start().pageLimit(1)) {
      assertHolds(handler.GetMultiDCCount(connection().ssl(), base, front.host(), PEOPLE, false, errors), ann.guid(),
          bob.guid(), cy.guid());
      assertTrue(front.count(LdapRequest::isLaterPage) >= 2);

      front.fail(2, LdapRequest::isLaterPage, 51);
      assertEquals(2, handler.GetCount(front.connection(), base, PEOPLE, errors));
      log.assertContains("herror in GetCountValues of getnextrow 8007200e");
    }
  }
}
