package natives.permissions;

import static org.junit.jupiter.api.Assertions.*;
import static support.DirectoryAce.*;
import static support.Values.*;

import java.nio.ByteBuffer;
import java.nio.ByteOrder;
import java.util.List;
import java.util.Properties;
import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.Test;
import support.AdObject;
import support.DirectoryAce;
import support.NativeTest;

@Tag("windows")
class MailboxAndInheritanceTest extends NativeTest {
  private static final String FAILURE = "tirn.user_mgmt.native.failure.";
  private static final String MAILBOX = "msExchMailboxSecurityDescriptor";
  private static final String ZERO_GUID = "{00000000-0000-0000-0000-000000000000}";
  private static final int PROTECTED = 0x1000, READ_CONTROL = 0x20000;
  private static final int ALL_BUT_DACL = AdObject.OWNER | AdObject.GROUP | AdObject.SACL;

  @Test
  void mailboxGetsTheRowsReversedAndNothingElse() {
    AdObject ann = ou.user("Ann");
    AdObject bob = ou.user("Bob/EU");
    String nobody = ou.child("Nobody").dn();
    handler.SetMailBoxPermission(connection(), list(aceRow(ALLOW, ann.dn())), ann.dn(), errors);

    handler.SetMailBoxPermission(connection(),
        list(aceRow(DENY_OBJECT, bob.dn(), "APPLIES_GUID", USER_CLASS), aceRow(ALLOW_OBJECT, bob.dn()),
            aceRow(ALLOW, bob.dn(), "SID", EVERYONE), aceRow(ALLOW, nobody)),
        ann.dn(), errors);
    handler.SetMailBoxRights(connection(), null, null, errors);
    errors.assertNone();
    List<DirectoryAce> expected = list(ace(ALLOW, 2, 1, bob.sid()),
        ace(ALLOW_OBJECT, 2, 1, bob.sid(), ZERO_GUID, ZERO_GUID), ace(DENY_OBJECT, 2, 1, bob.sid(), null, USER_CLASS));
    assertEquals(expected, daclOf(ann.bytes(MAILBOX)));

    handler.SetMailBoxPermission(connection(), list(aceRow(ALLOW, nobody)), ann.dn(), errors);
    errors.assertOnly("SEVERE", "80072030", FAILURE + "setting_mailbox_rights");
    assertEquals(expected, daclOf(ann.bytes(MAILBOX)));

    handler.SetMailBoxPermission(connection(), list(), ann.dn(), errors);
    assertEquals(list(), daclOf(ann.bytes(MAILBOX)));
  }

  @Test
  void missingMailboxIsReported() {
    handler.SetMailBoxPermission(connection(), list(), ou.child("Nobody").dn(), errors);
    errors.assertOnly("SEVERE", "80072030", FAILURE + "setting_mailbox_rights_authentication_problem");
  }

  @Test
  void objectStopsAndResumesInheritingAndKeepsItsSacl() {
    AdObject sales = ou.ou("Sales");
    byte[] rest = sales.descriptor(ALL_BUT_DACL);
    assertNotEquals(0, header(rest).getInt(12), "the offset of the SACL");

    for (int flag : list(PROTECTED, PROTECTED, 0)) {
      assertEquals(0, management.ModifyInheritanceFlag(connection(), sales.dn(), flag, errors));
      assertEquals(flag, header(sales.descriptor(AdObject.DACL)).getShort(2) & PROTECTED);
      assertArrayEquals(rest, sales.descriptor(ALL_BUT_DACL));
    }
    assertEquals(87, management.ModifyInheritanceFlag(connection(), sales.dn(), 1, errors));
    assertEquals(0x80072030, management.ModifyInheritanceFlag(connection(), ou.child("Nobody").dn(), 0, errors));
    errors.assertNone();
  }

  @Test
  @Tag("linux")
  void missingRightsAreNeverSuccess() {
    AdObject ann = ou.userWithPassword("Ann");
    Properties asAnn = connection().as(ann);
    AdObject readable = ou.ou("Readable");
    AdObject withheld = grant(ou.ou("Withheld"), ace(DENY, 0, READ_CONTROL, ann.sid()));

    assertEquals(0x80070005, management.ModifyInheritanceFlag(asAnn, readable.dn(), PROTECTED, errors));
    assertEquals(0x8007200A, management.ModifyInheritanceFlag(asAnn, withheld.dn(), PROTECTED, errors));
    handler.SetMailBoxPermission(asAnn, list(), ou.user("Bob").dn(), errors);

    assertEquals(list("80070005", "8007200a", "80070005"), errors.codes());
    assertEquals(
        list(FAILURE + "no_modify_permission", FAILURE + "no_view_permission", FAILURE + "setting_mailbox_rights"),
        errors.keys());
  }

  private static ByteBuffer header(byte[] descriptor) {
    return ByteBuffer.wrap(descriptor).order(ByteOrder.LITTLE_ENDIAN);
  }

  private static Properties aceRow(long type, String dn, Object... more) {
    Properties row = properties(more);
    row.putAll(properties("ACE_TYPE", type, "ACCESS_MASK", 1L, "INHERIT_TYPE_FLAG", 2L, "DN", dn));
    return row;
  }
}
