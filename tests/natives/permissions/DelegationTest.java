package natives.permissions;

import static org.junit.jupiter.api.Assertions.*;
import static support.Controller.DC1;
import static support.DirectoryAce.*;
import static support.Values.*;

import java.util.ArrayList;
import java.util.List;
import java.util.Properties;
import javax.naming.NamingException;
import javax.naming.NoPermissionException;
import javax.naming.directory.BasicAttributes;
import javax.naming.directory.DirContext;
import javax.naming.ldap.LdapContext;
import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.Test;
import support.AdObject;
import support.DirectoryAce;
import support.LdapRequest;
import support.NativeTest;
import support.StrictFront;

@Tag("windows")
class DelegationTest extends NativeTest {
  private static final String FAILURE = "tirn.security_delegation_authentication.native.failure.";
  private static final int ALL_BUT_DACL = AdObject.OWNER | AdObject.GROUP | AdObject.SACL;

  @Test
  @Tag("linux")
  void trusteeCanDoWhatWasGrantedAndNoMore() throws NamingException {
    AdObject helper = ou.userWithPassword("Helper");
    AdObject sales = ou.ou("Sales");
    AdObject ann = sales.user("Ann");
    AdObject contact = sales.contact("Carl");
    assertFalse(canWrite(helper, ann, "title"));

    delegate(connection(), list(writeTitle("add")), sales, helper.sid());
    assertTrue(canWrite(helper, ann, "title"));
    assertFalse(canWrite(helper, ann, "department"));
    assertFalse(canWrite(helper, contact, "title"));
    assertFalse(canWrite(helper, helper, "title"));

    delegate(connection(), list(writeTitle("delete")), sales, helper.sid());
    assertFalse(canWrite(helper, ann, "title"));
    errors.assertNone();
  }

  @Test
  void changesOnlyTheTrusteesEntriesAndDeletingRestoresTheDescriptor() {
    String ann = ou.user("Ann").sid();
    String bob = ou.user("Bob").sid();
    AdObject sales = grant(ou.ou("Sales/EU"), ace(DENY, 0, 0x40, bob));
    byte[] whole = sales.descriptor(ALL_BUT_DACL | AdObject.DACL);
    byte[] rest = sales.descriptor(ALL_BUT_DACL);
    List<DirectoryAce> before = daclOf(sales);
    ArrayList<Properties> template = list(writeTitle("ADD"), templateRow(7, "add", DENY, 0, 0x10000));

    Properties added = properties("title", "0", 7, "0", "ERROR_CODE", "0");
    Properties present = properties("title", "1", 7, "1", "ERROR_CODE", "1");
    assertEquals(list(added, added, present), delegate(connection(), template, sales, ann, bob, ann));

    assertEquals(2, template.size());
    assertArrayEquals(rest, sales.descriptor(ALL_BUT_DACL));
    List<DirectoryAce> after = daclOf(sales);
    assertEquals(list(before.get(0), ace(DENY, 0, 0x10000, ann), ace(DENY, 0, 0x10000, bob)), after.subList(0, 3));
    for (String sid : list(ann, bob)) {
      assertTrue(after.remove(ace(DENY, 0, 0x10000, sid)));
      assertTrue(after.remove(ace(ALLOW_OBJECT, 0x0A, 0x20, sid, TITLE_ATTRIBUTE, USER_CLASS)));
    }
    assertEquals(before, after);

    template.forEach(row -> row.put("operation", "delete"));
    Properties absent = properties("title", "3", 7, "3", "ERROR_CODE", "3");
    assertEquals(list(added, added, absent), delegate(connection(), template, sales, ann, bob, bob));
    assertArrayEquals(whole, sales.descriptor(ALL_BUT_DACL | AdObject.DACL));
    errors.assertNone();
  }

  @Test
  void rowsThatCannotBeAddedOrFindNothingGetTheirCodes() {
    String ann = ou.user("Ann").sid();
    List<DirectoryAce> before = daclOf(ou);
    grant(ou, ace(ALLOW, 0, 0x4, ann));
    Properties broken = writeTitle("add");
    broken.put("APPLIES_GUID", "{not a GUID}");
    ArrayList<Properties> template =
        list(templateRow("shared", "delete", ALLOW, 0, 0x4), templateRow("shared", "delete", ALLOW, 0, 0x8), broken);

    assertEquals(
        list(properties("shared", "0", "title", "4", "ERROR_CODE", "4")), delegate(connection(), template, ou, ann));
    assertEquals(before, daclOf(ou));
  }

  @Test
  void reportsWhyNothingWasWritten() {
    AdObject ann = ou.userWithPassword("Ann");
    List<DirectoryAce> before = daclOf(ou);

    assertEquals(1, delegate(connection().as(ann), list(writeTitle("add")), ou, ann.sid()).size());
    errors.assertOnly("SEVERE", "80070005", FAILURE + "user_no_permission");

    reset();
    assertEquals(list(), delegate(connection(), list(writeTitle("add")), ou.child("Nobody"), ann.sid()));
    errors.assertOnly(
        "SEVERE", "80072030", "tirn.ad_delegation.modify_security_role.native.failure.container_does_not_exist");

    for (String key : list("ACCESS_MASK", "ACE_ID", "operation")) {
      reset();
      Properties incomplete = writeTitle("add");
      incomplete.remove(key);
      assertNull(delegate(connection(), list(writeTitle("add"), incomplete), ou, ann.sid()));
      errors.assertOnly("SEVERE", "80070057");
    }
    assertEquals(before, daclOf(ou));
  }

  @Test
  @Tag("linux")
  void reportsAWriteThatFailsForAnotherReason() {
    try (StrictFront front = StrictFront.start()) {
      front.fail(1, request -> request.kind() == LdapRequest.Kind.MODIFY, 53);
      delegate(front.connection(), list(writeTitle("add")), ou, EVERYONE);
      errors.assertOnly("SEVERE", "80072035", "");
    }
  }

  private List<?> delegate(Properties connection, ArrayList<Properties> template, AdObject object, String... sids) {
    return handler.DelegateTemplate(connection, template, list(sids), object.dn(), errors);
  }

  private static Properties templateRow(Object id, String operation, long type, long flags, long mask) {
    return properties(
        "ACE_ID", id, "operation", operation, "ACE_TYPE", type, "INHERIT_TYPE_FLAG", flags, "ACCESS_MASK", mask);
  }

  /** Writing the title of the users below. */
  private static Properties writeTitle(String operation) {
    Properties row = templateRow("title", operation, ALLOW_OBJECT, 0x0A, 0x20);
    row.putAll(properties("PERMISSION_GUID", TITLE_ATTRIBUTE, "APPLIES_GUID", USER_CLASS));
    return row;
  }

  private static boolean canWrite(AdObject user, AdObject object, String attribute) throws NamingException {
    LdapContext jndi = DC1.jndiThrough(DC1.host);
    try {
      jndi.addToEnvironment(DirContext.SECURITY_PRINCIPAL, user.dn());
      jndi.addToEnvironment(DirContext.SECURITY_CREDENTIALS, AdObject.USER_PASSWORD);
      jndi.reconnect(null);
      jndi.modifyAttributes(object.dn(), DirContext.REPLACE_ATTRIBUTE, new BasicAttributes(attribute, "changed"));
      return true;
    } catch (NoPermissionException denied) {
      return false;
    } finally {
      jndi.close();
    }
  }
}
