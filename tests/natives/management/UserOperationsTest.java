package natives.management;

import static natives.management.Specs.hex;
import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNull;
import static org.junit.jupiter.api.Assertions.assertTrue;
import static support.AdObject.USER_PASSWORD;
import static support.Controller.DC1;
import static support.DirectoryAce.ALLOW;
import static support.DirectoryAce.DENY;
import static support.DirectoryAce.EVERYONE;
import static support.DirectoryAce.FULL_CONTROL;
import static support.DirectoryAce.ace;
import static support.DirectoryAce.daclOf;
import static support.DirectoryAce.grant;
import static support.DirectoryAce.protect;
import static support.Values.assertHolds;
import static support.Values.list;

import java.util.Arrays;
import java.util.Collections;
import java.util.List;
import java.util.Properties;
import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.Test;
import support.AdObject;
import support.DirectoryAce;
import support.LdapRequest;
import support.NativeTest;
import support.StrictFront;

/** The natives that do one thing to one object. */
@Tag("windows")
class UserOperationsTest extends NativeTest {
  private static final int DELETE_CHILD = 0x2, LIST_CHILDREN = 0x4, DELETE_TREE = 0x40, CONTAINER_INHERIT = 0x2;
  private static final int DELETE_SELF = 0x10000;
  private static final int ADMIN_LIMIT_EXCEEDED = 11;
  private static final String DEFAULT_DESCRIPTOR = "defaultSecurityDescriptor";

  @Test
  void setsAPassword() {
    AdObject ann = ou.user("Ann");
    assertEquals("800708c5", hex(management.SetPassword(connection(), ann.sid(), "a", errors)));
    assertEquals(ann.sid(), errors.assertOnly("SEVERE", "800708c5", "").name);

    reset();
    errors.setAttrList(List.of("pwdLastSet"));
    assertEquals(0, management.SetPassword(connection(), ann.sid(), USER_PASSWORD + "\"ü", errors));
    assertTrue(ann.canBind(USER_PASSWORD + "\"ü"));
    assertEquals(ann.get("pwdLastSet"), errors.getAttrVals().get("pwdLastSet"));
  }

  @Test
  void movesAnObject() {
    AdObject user = ou.user("Ann/Lee");
    AdObject target = ou.ou("North/South");
    assertEquals(0, management.MoveObject(connection(), user.dn(), target.dn(), errors));
    assertTrue(target.child("Ann/Lee").exists());

    assertEquals("80072030", hex(management.MoveObject(connection(), user.dn(), target.dn(), errors)));
    assertEquals(user.dn(), errors.assertOnly("SEVERE", "80072030", "").name);
  }

  @Test
  void renamesInPlaceAndEchoesTheNewName() {
    AdObject unit = ou.ou("Old");
    assertEquals(0, management.ModifyUserFullName(connection(), unit.dn(), "New", null, null, "ou", errors));
    assertTrue(ou.child("OU", "New").exists());

    assertEquals(0,
        management.ModifyUserFullName(
            connection(), ou.user("Ann").dn(), "x,OU=New", list("cn"), listener, null, errors));
    listener.assertColumn("cn", "x,OU=New");
    assertEquals(List.of(), ou.child("OU", "New").children());

    management.ModifyUserFullName(connection(), ou.user("Bob").dn(), "x\\,OU=New", list("cn"), listener, "CN", errors);
    errors.assertOnly("SEVERE", "80071392", "");
  }

  @Test
  void deletesATree() {
    AdObject top = ou.ou("Top");
    top.ou("Inner").user("Ann");
    assertEquals(0, management.DeleteUser(connection(), top.dn(), errors));
    assertFalse(top.exists());

    assertEquals("80072030", hex(management.DeleteUser(connection(), top.dn(), errors)));
    errors.assertOnly("SEVERE", "80072030", "");
  }

  @Test
  @Tag("linux")
  void asksAgainForATreeThatTheControllerHasNotFinished() {
    AdObject group = ou.group("Large");
    try (StrictFront front = StrictFront.start()) {
      front.fail(1, request -> request.kind() == LdapRequest.Kind.DELETE, ADMIN_LIMIT_EXCEEDED, "000020CD: SvcErr");
      assertEquals(0, handler.DeleteGroup(front.connection(), group.dn(), errors));
      assertTrue(front.faultsStruck());
    }
    assertFalse(group.exists());
  }

  @Test
  void anEmptyDnNeverStandsForTheDomain() {
    AdObject ann = ou.user("Ann");
    management.DeleteUser(connection(), "", errors);
    management.MoveObject(connection(), ann.dn(), "", errors);
    management.MoveObject(connection(), "", ou.dn(), errors);
    management.ModifyUserFullName(connection(), "", "New", null, null, null, errors);
    assertEquals(Collections.nCopies(4, "80070057"), errors.codes());
    assertTrue(ann.exists());
  }

  /** A unit that the operator may empty and delete, but not as a tree. */
  private AdObject withoutTreeDelete(AdObject operator, String name) {
    return grant(ou.ou(name), ace(ALLOW, CONTAINER_INHERIT, FULL_CONTROL & ~DELETE_TREE, operator.sid()));
  }

  @Test
  void deletesOneByOneWithoutTheRightToDeleteATree() {
    AdObject operator = ou.userWithPassword("Operator");
    AdObject top = withoutTreeDelete(operator, "Top");
    top.ou("Inner").contact("Ann");
    top.contact("Bob");

    assertEquals(0, management.DeleteUser(connection().as(operator), top.dn(), errors));
    assertFalse(top.exists());
    log.assertContains("Has some childs", "Has some childs", "No Further objects", "No Further objects");
  }

  @Test
  void keepsAnObjectWhoseChildrenAreHiddenOrProtected() {
    AdObject operator = ou.userWithPassword("Operator");
    AdObject hiding = grant(withoutTreeDelete(operator, "Hiding"), ace(DENY, 0, LIST_CHILDREN, operator.sid()));
    hiding.contact("Ann");
    assertEquals(0x5012, management.DeleteUser(connection().as(operator), hiding.dn(), errors));

    AdObject guarding = grant(withoutTreeDelete(operator, "Guarding"), ace(DENY, 0, DELETE_CHILD, operator.sid()));
    grant(guarding.contact("Bob"), ace(DENY, 0, DELETE_SELF, operator.sid()));
    management.DeleteUser(connection().as(operator), guarding.dn(), errors);

    assertEquals(List.of("5012", "80070005"), errors.codes());
    assertTrue(hiding.exists() && guarding.exists());
  }

  @Test
  void restoresThePermissionsOfANewUser() {
    AdObject ann = ou.user("Ann");
    List<DirectoryAce> fresh = daclOf(ann);
    protect(ann, ace(ALLOW, 0, FULL_CONTROL, EVERYONE));

    assertEquals(0, handler.RestoreDefaultSecurityDescriptor(connection(), ann.sid(), errors));
    assertHolds(daclOf(ann), fresh.toArray());
  }

  @Test
  void resolvesTheAliasesOfTheDefaultInTheUsersForest() {
    AdObject ann = ou.user("Ann");
    AdObject userClass = DC1.object("CN=User," + DC1.schemaDn);
    String original = userClass.get(DEFAULT_DESCRIPTOR);
    try {
      userClass.set(DEFAULT_DESCRIPTOR, "D:(A;;RP;;;ZZ)");
      assertEquals("80070534", hex(handler.RestoreDefaultSecurityDescriptor(connection(), ann.sid(), errors)));
      userClass.set(DEFAULT_DESCRIPTOR, "D:P(A;;LC;;;DA)(A;;LC;;;EA)");
      handler.RestoreDefaultSecurityDescriptor(connection(), ann.sid(), errors);
    } finally {
      userClass.set(DEFAULT_DESCRIPTOR, original);
    }
    errors.assertOnly("SEVERE", "80070534", "");
    assertHolds(daclOf(ann), ace(ALLOW, 0, LIST_CHILDREN, DC1.wellKnown("Domain Admins").sid()),
        ace(ALLOW, 0, LIST_CHILDREN, DC1.wellKnown("Enterprise Admins").sid()));
  }

  @Test
  void needsTheForestRootOnlyForItsAliases() {
    AdObject ann = ou.user("Ann");
    String sid = ann.sid();
    AdObject userClass = DC1.object("CN=User," + DC1.schemaDn);
    String original = userClass.get(DEFAULT_DESCRIPTOR);
    Properties withoutRoot = connection().without("ROOT_DOMAIN_NAMING_CONTEXT");
    List<DirectoryAce> fresh = daclOf(ann);
    try {
      userClass.set(DEFAULT_DESCRIPTOR, "D:P(A;;LC;;;EA)");
      assertEquals("80004005", hex(handler.RestoreDefaultSecurityDescriptor(withoutRoot, sid, errors)));
      assertEquals(fresh, daclOf(ann));
      userClass.set(DEFAULT_DESCRIPTOR, "D:P(A;;LC;;;DA)");
      assertEquals(0, handler.RestoreDefaultSecurityDescriptor(withoutRoot, sid, errors));
    } finally {
      userClass.set(DEFAULT_DESCRIPTOR, original);
    }
    assertEquals("ROOT_DOMAIN_NAMING_CONTEXT", errors.assertOnly("SEVERE", "80070057").name);
  }

  @Test
  void failsWhenTheSchemaHasNoDefault() {
    ou.contact("User");
    Properties bareSchema = connection().with("SCHEMA_NAMING_CONTEXT", ou.dn());
    assertEquals("8000500d", hex(handler.RestoreDefaultSecurityDescriptor(bareSchema, ou.user("Ann").sid(), errors)));
    errors.assertOnly("SEVERE", "8000500d", "");
  }

  @Test
  void writesLogonHoursAndPhotos() {
    AdObject ann = ou.user("Ann");
    byte[] bytes = "The first 21 bytes of this count".getBytes();
    management.SetLogonHours(connection(), ann.sid(), bytes, list("cn"), listener, errors);
    handler.SetUserPhoto(connection(), ann.sid(), bytes, 5, "thumbnailPhoto", errors);
    errors.assertNone();
    listener.assertColumn("cn", "Ann");

    management.SetLogonHours(connection(), ann.sid(), new byte[20], null, null, errors);
    handler.SetUserPhoto(connection(), ann.sid(), bytes, bytes.length + 1, "thumbnailPhoto", errors);
    handler.SetUserPhoto(connection().as(ou.userWithPassword("Guest")), ann.sid(), bytes, 1, "thumbnailPhoto", errors);
    assertEquals(List.of("80070057", "80070057", "80070005"), errors.codes());
    assertArrayEquals(Arrays.copyOf(bytes, 21), ann.bytes("logonHours"));
    assertArrayEquals(Arrays.copyOf(bytes, 5), ann.bytes("thumbnailPhoto"));

    handler.SetUserPhoto(connection(), ann.sid(), null, 0, "thumbnailPhoto", errors);
    assertNull(ann.get("thumbnailPhoto"));
  }

  @Test
  void copiesTheGuidOfExactlyOneMatch() {
    AdObject ann = ou.user("Ann");
    ou.user("Anna");
    assertNull(handler.SetConsistencyGuid(connection(), ou.dn(), "(cn=Ann*)", errors));
    assertNull(handler.SetConsistencyGuid(connection(), ou.dn(), "(cn=Nobody)", errors));
    assertEquals(List.of(), ou.find("(mS-DS-ConsistencyGuid=*)"));

    assertEquals(ann.guid(), handler.SetConsistencyGuid(connection(), ou.dn(), "(cn=Ann)", errors));
    assertArrayEquals(ann.bytes("objectGUID"), ann.bytes("mS-DS-ConsistencyGuid"));

    assertNull(handler.SetConsistencyGuid(connection(), ou.child("OU", "Missing").dn(), "(cn=Ann)", errors));
    errors.assertOnly("SEVERE", "80072030", "tirn.user_mgmt.native.failure.access_container");
  }

  @Test
  void theMailboxHooksOnlyLog() {
    handler.CreateMailBox(connection(), "no SID", null, errors);
    handler.DeleteMailBox2003(connection(), ou.user("Ann").sid(), errors);
    errors.assertNone();
    log.assertContains("Creating MailBox", "Deleting MailBox");
  }
}
