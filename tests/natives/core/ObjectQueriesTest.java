package natives.core;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNull;
import static support.Controller.DC1;
import static support.Controller.DC2;
import static support.Controller.PARTNER;
import static support.DirectoryAce.DENY;
import static support.DirectoryAce.ace;
import static support.DirectoryAce.grant;
import static support.Values.assertHolds;
import static support.Values.list;
import static support.Values.properties;
import static support.Values.values;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;
import java.util.Properties;
import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.Test;
import support.AdObject;
import support.Hosts;
import support.NativeTest;
import support.TestDomain;

/** The natives that ask about one object. */
@Tag("windows")
class ObjectQueriesTest extends NativeTest {
  private static final String BIND_FAILED = "tirn.common_authentication.native.failure.some_authentication_problem";
  private static final String NO_VIEW = "tirn.common_authentication.native.failure.no_view_permission";
  private static final int READ_PROPERTY = 0x10;
  private static final String NOBODY = "S-1-5-21-1-2-3-4";

  @Test
  void propertiesHoldNamesOrDistinguishedNames() {
    AdObject ann = ou.user("Ann");
    AdObject bob = ou.user("Bob");
    AdObject team = ou.group("R/D", "managedBy", ann).addMembers(ann);
    bob.setPrimaryGroup(team);

    for (String dn : List.of(team.dn(), team.dn().replace("/", "\\2F"), team.dn().replace("/", "\\/"))) {
      assertEquals(properties("MEMBER", list("Ann", "Bob"), "managedBy", list("Ann")),
          handler.GetObjectProperties(connection(), dn, list("MEMBER", "managedBy", "info"), errors));
    }
    assertEquals(properties("member", list(ann.dn(), bob.dn())),
        handler.GetObjectPropertiesWithMemberOfDN(connection(), team.dn(), list("member"), errors, false, false, null));
    assertEquals(properties("name", list("R/D"), "objectClass", list("top", "group"), "objectGUID", list(team.guid())),
        handler.GetObjectPropertiesFromSid(connection(), team.sid(), errors));
    errors.assertNone();
  }

  /** A photo of one value or several is exported once, with the bytes of its first value. */
  @Test
  void aPhotoIsExportedForThePropertyPageWithItsFirstValue() throws IOException {
    Object[][] cases = {{"One", list(new byte[] {1, 2, 3})}, {"Two", list(new byte[] {1, 2, 3}, new byte[] {4, 5})}};
    for (Object[] each : cases) {
      AdObject user = ou.user((String) each[0], "jpegPhoto", each[1]);
      List<byte[]> photos = user.allBytes("jpegPhoto");
      assertEquals(((List<?>) each[1]).size(), photos.size(), (String) each[0]);
      String path = "..\\webapps\\vekt\\temp\\userPhotos\\layoutCachedPhotos\\ADPhotos\\jpegPhoto\\" + user.guid();
      Path file = Path.of(path.replace('\\', '/'));
      Files.createDirectories(file.getParent());

      assertEquals(list(path),
          handler.GetObjectProperties(connection(), user.dn(), list("jpegPhoto"), errors).get("jpegPhoto"),
          (String) each[0]);
      assertArrayEquals(photos.get(0), Files.readAllBytes(file), (String) each[0]);
    }
    errors.assertNone();
  }

  @Test
  void anObjectThatIsNotThere() {
    assertNull(handler.GetMoreMembers(connection(), NOBODY, errors));
    assertNull(handler.GetMoreMembers(connection(), "no SID", errors));
    assertEquals(properties(NOBODY, list()), handler.GetGroupsForUser(connection(), list(NOBODY), errors));
    errors.assertNone();

    assertEquals(new Properties(), handler.GetObjectPropertiesFromSid(connection(), NOBODY, errors));
    errors.assertOnly("SEVERE", "80072030", BIND_FAILED);
  }

  @Test
  void anObjectThatTheCallerMayNotReadIsReportedAsUnreadable() {
    AdObject ann = ou.userWithPassword("Ann");
    AdObject hidden = grant(ou.group("Hidden"), ace(DENY, 0, READ_PROPERTY, ann.sid()));

    assertEquals(new Properties(), handler.GetObjectPropertiesFromSid(connection().as(ann), hidden.sid(), errors));
    errors.assertOnly("SEVERE", "8007200a", NO_VIEW);
  }

  @Test
  @Tag("linux")
  void groupsAreAlsoSoughtInCatalogsAndOtherForests() {
    AdObject ann = ou.user("A/nn");
    AdObject home = ou.group("Home", "groupType", 0x80000008).addMembers(ann);
    AdObject abroad = PARTNER.root().group(TestDomain.unique("Abroad"), "groupType", 0x80000004);
    abroad.add("member", "<SID=" + ann.sid() + ">");
    AdObject local = ou.group("Local", "groupType", 0x80000004).addMembers(ann);
    // Another forest is asked by the SID even where it names a catalog.
    Properties partner =
        properties("IS_CROSS_FOREST", true, "DC_NAME", PARTNER.host, "USER_NAME", PARTNER.flatName + "\\Administrator",
            "PASSWORD", TestDomain.PASSWORD, "IS_UNIQUE_GC", true, "GC_NAME", Hosts.REFUSING);
    Properties down = properties("IS_UNIQUE_GC", true, "GC_NAME", Hosts.REFUSING);

    // With names resolved, the DN that the catalog adds stands beside the name that the controller gave.
    Properties read = handler.GetObjectPropertiesWithMemberOfDN(connection().with("GC_LIST", list(DC1.host)), ann.dn(),
        list("memberOf"), errors, true, false, list(down, partner));
    assertEquals(List.of("Home", "Local", home.dn(), local.dn(), abroad.dn()), values(read, "memberOf"));

    // Another domain of this forest is asked for its domain-local groups.
    Properties sibling =
        properties("DC_NAME", DC1.host, "USER_NAME", DC1.flatName + "\\Administrator", "PASSWORD", TestDomain.PASSWORD);
    read = handler.GetObjectPropertiesWithMemberOfDN(
        connection().without("GC_LIST"), ann.dn(), list("memberOf"), errors, true, false, list(sibling));
    assertEquals(List.of("Home", "Local", local.dn()), values(read, "memberOf"));
    log.assertContains("Error in getting cross domain memberOf from gc " + Hosts.REFUSING + " -> 8007203a");
  }

  @Test
  void aForestWithAnEmptyUserNameIsNotAskedAsTheProcess() {
    Properties forest = properties("IS_CROSS_FOREST", true, "DC_NAME", DC1.host, "USER_NAME", "", "PASSWORD", "x");

    handler.GetObjectPropertiesWithMemberOfDN(
        connection(), ou.user("Ann").dn(), list("memberOf"), errors, true, false, list(forest));

    log.assertContains("Error in getting search object for memberOf for " + DC1.host + ": 8007052e");
  }

  @Test
  void aUsersGroupsAreFoundThroughCyclesAndThePrimaryGroup() {
    AdObject ann = ou.user("Lee, Ann (a/b)");
    AdObject inner = ou.group("Inner*").addMembers(ann);
    AdObject outer = ou.group("Outer").addMembers(inner);
    inner.addMembers(outer);
    ou.group("Unrelated");

    Properties groups = handler.GetGroupsForUser(connection(), list(ann.sid(), outer.sid()), errors);

    assertEquals(List.of(inner.account(), outer.account(), "Domain Users", "Users"), values(groups, ann.sid()));
    assertHolds(values(groups, outer.sid()), inner.account(), outer.account());
  }

  @Test
  void anObjectExistsOnlyWhenARowWasRead() {
    AdObject branch = ou.ou("North/South");
    String filter = "(sAMAccountName=" + branch.user("Ann").account() + ")";

    assertEquals(1, handler.CheckObjectExist(connection(), filter, null, errors));
    assertEquals(1, handler.CheckObjectExist(connection(), filter, branch.dn(), errors));
    assertEquals(0, handler.CheckObjectExist(connection(), filter, ou.ou("Empty").dn(), errors));
    errors.assertNone();

    assertEquals(0, handler.CheckObjectExist(connection(), "(&(cn=Ann)", null, errors));
    errors.assertOnly("SEVERE", "8007203e", BIND_FAILED);
  }

  @Test
  @Tag("linux")
  void anObjectIsReplicatedOnceAnyCatalogHoldsIt() {
    DC2.start();
    String dn = ou.user("A/nn").dn();

    assertEquals(0, handler.IsObjectReplicated(connection(), list(), dn, errors));
    assertEquals(0, handler.IsObjectReplicated(connection(), list(DC2.host), dn, errors));
    assertEquals(1, handler.IsObjectReplicated(connection(), list(Hosts.REFUSING, DC2.host, DC1.host), dn, errors));
  }
}
