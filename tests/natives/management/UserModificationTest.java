package natives.management;

import static natives.management.Specs.APPEND;
import static natives.management.Specs.BOOLEAN;
import static natives.management.Specs.CLEAR;
import static natives.management.Specs.DELETE;
import static natives.management.Specs.DN;
import static natives.management.Specs.INTEGER;
import static natives.management.Specs.LARGE_INTEGER;
import static natives.management.Specs.OCTETS;
import static natives.management.Specs.TIME;
import static natives.management.Specs.flags;
import static natives.management.Specs.hex;
import static natives.management.Specs.record;
import static natives.management.Specs.text;
import static natives.management.Specs.winNT;
import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNull;
import static org.junit.jupiter.api.Assertions.assertTrue;
import static support.AdObject.USER_PASSWORD;
import static support.Values.assertHolds;
import static support.Values.list;
import static support.Values.value;

import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.Properties;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.Test;
import support.AdObject;
import support.NativeTest;

/** The attribute and flag records, the checks of those flags, and the echo of a user. */
@Tag("windows")
class UserModificationTest extends NativeTest {
  private static final String WARNING = "tirn.user_mgmt.native.warning.";
  private static final String UNKNOWN_SID = "S-1-5-21-1-2-3-4";

  private AdObject ann;

  @BeforeEach
  void makeAnn() {
    ann = ou.user("Ann", "title", "Old", "info", "Note", "otherPager", List.of("1", "2"));
  }

  /** Samba's dbcheck, which another class runs over the whole domain, takes the Unix epoch there for an error. */
  @AfterEach
  void clearExpiry() {
    ann.set("msTSExpireDate", null);
  }

  private long write(Properties... attributes) {
    return management.ModifyUser(
        connection(), ann.sid(), null, null, list(attributes), null, null, list("title"), listener, errors);
  }

  private long writeWinNT(String account, Properties... records) {
    return management.ModifyUser(connection(), ann.sid(), null, account, null, null, list(records), null, null, errors);
  }

  @Test
  void writesEveryTypeAndControlCode() {
    AdObject boss = ou.user("Boss");
    ann.set("jpegPhoto", new byte[] {1}, "otherMobile", List.of("1", "2"));
    Properties firstTwo = text("otherTelephone", "1", "2", "3");
    firstTwo.put("ATTRIB_VALUE_COUNT", 2L);

    assertEquals(0,
        write(text("title", "Größe 長"), firstTwo, text(CLEAR, "info"), text(APPEND, "otherPager", "3"),
            text(DELETE, "otherMobile", "1"), record(DN, "manager", boss.dn()),
            record(BOOLEAN, "msNPAllowDialin", "tRue"), record(BOOLEAN, "showInAdvancedViewOnly", "1"),
            record(INTEGER, "codePage", " 12abc"), record(15, "wWWHomePage", "\\\\fs\\home 1"),
            record(15, "url", "a:1", "b:2"), record(19, "department", "19 Sales"),
            record(23, "facsimileTelephoneNumber", "+1 555 0123"),
            record(LARGE_INTEGER, "accountExpires", 133_000_000_000_000_001L),
            record(TIME, "msTSExpireDate", 116_444_736_000_000_000L),
            record(OCTETS, "thumbnailPhoto", list((byte) 0, (byte) -1)), record(OCTETS, "jpegPhoto", list())));

    errors.assertNone();
    assertEquals("Größe 長", value(listener.onlyRow(), "title"));
    Map.of("manager", boss.dn(), "msNPAllowDialin", "TRUE", "showInAdvancedViewOnly", "FALSE", "codePage", "12",
           "wWWHomePage", "\\\\fs\\home 1", "department", "19 Sales", "facsimileTelephoneNumber", "+1 555 0123",
           "accountExpires", "133000000000000001", "msTSExpireDate", "19700101000000.0Z", "otherMobile", "2")
        .forEach((attribute, expected) -> assertEquals(List.of(expected), ann.getAll(attribute), attribute));
    assertHolds(ann.getAll("url"), "a:1", "b:2");
    assertHolds(ann.getAll("otherTelephone"), "1", "2");
    assertHolds(ann.getAll("otherPager"), "1", "2", "3");
    assertArrayEquals(new byte[] {0, -1}, ann.bytes("thumbnailPhoto"));
    assertNull(ann.get("info"));
    assertNull(ann.get("jpegPhoto"));
  }

  @Test
  void deletingOrAppendingNoValuesLeavesTheOthers() {
    assertEquals(0, write(text(DELETE, "otherPager"), text(APPEND, "otherPager"), text("title", "New")));

    errors.assertNone();
    assertHolds(ann.getAll("otherPager"), "1", "2");
    assertEquals("New", ann.get("title"));
  }

  @Test
  void oneBadRecordChangesNothing() {
    Properties tooFewValues = text("otherPager", "1", "2");
    tooFewValues.put("ATTRIB_VALUE_COUNT", 3L);
    for (Properties bad :
        list(record(DN, "manager", ou.child("Nobody").dn()), record(99, "info", "x"), tooFewValues, null)) {
      reset();
      write(text("title", "New"), bad);
      assertEquals(List.of("SEVERE"), errors.severities());
      assertEquals(List.of("Old", "Note"), List.of(ann.get("title"), ann.get("info")));
    }
  }

  @Test
  void keepsPasswordAttributesOutOfTheLog() {
    write(text("unixUserPassword", USER_PASSWORD), text("title", "Shown"));
    log.assertContains("CASE_wattributeName-unixUserPassword", "CASE_wattributeValue-Shown");
    log.assertLacks(USER_PASSWORD);
  }

  @Test
  void appliesFlagRecordsInTurnToAUserNamedByGuid() {
    ann.set("codePage", 0b0011);
    ArrayList<Properties> records =
        list(flags("codePage", 0b1100, 0b0101), flags("CODEPAGE", 0b10000, 0), flags("localeID", 1, 0));

    assertEquals(
        0, management.ModifyUser(connection(), null, ann.guid(), null, null, records, null, null, null, errors));

    errors.assertNone();
    assertEquals(0b11010, ann.number("codePage"));
    assertNull(ann.get("localeID"));
  }

  @Test
  void reportsAUserThatCannotBeOpened() {
    assertEquals("80072030",
        hex(management.ModifyUser(
            connection(), UNKNOWN_SID, ann.guid(), null, null, null, null, null, listener, errors)));
    assertEquals(UNKNOWN_SID, errors.assertOnly("SEVERE", "80072030", "").name);

    for (String guid : list("{no GUID}", null)) {
      reset();
      assertTrue(management.ModifyUser(connection(), null, guid, null, null, null, null, null, listener, errors) < 0);
      assertNull(errors.only().name);
      log.assertContains(guid == null ? "Bind Failed" : "/<GUID=>");
    }
  }

  @Test
  void sendsNoRowWhenEveryStepFails() {
    management.ModifyUser(connection().as(ou.userWithPassword("Guest")), ann.sid(), null, ann.account(),
        list(text("title", "New")), list(flags("userAccountControl", 2, 0)), list(winNT("userFlags", 2, 0)),
        list("title"), listener, errors);
    assertEquals(List.of("SEVERE", "SEVERE", "WARNING", "SEVERE"), errors.severities());
    assertEquals(List.of(), listener.rows());
  }

  @Test
  void echoesTheUserWhenAnyStepWorked() {
    Properties badAttribute = record(DN, "manager", ou.child("Nobody").dn());
    Properties badFlag = flags("instanceType", 1, 0);
    Properties badWinNT = winNT("noSuchProperty", 1, 0);
    // The step that works, the records of the three steps, the result of the last one and the entries of the others.
    Object[][] cases = {{"attributes", text("title", "Written"), badFlag, badWinNT, "80005006", 3},
        {"flags", badAttribute, flags("codePage", 4, 0), badWinNT, "80005006", 3},
        {"WinNT", badAttribute, badFlag, winNT("userFlags", 0x10000, 0), "0", 2}};
    for (Object[] step : cases) {
      reset();
      AdObject user = ou.user("By " + step[0], "codePage", 0);
      long result = management.ModifyUser(connection(), user.sid(), null, user.account(), list(step[1]), list(step[2]),
          list(step[3]), list("cn", "title"), listener, errors);

      assertEquals(step[4], hex(result), (String) step[0]);
      assertEquals(step[5], errors.severities().size(), (String) step[0]);
      listener.assertColumn("cn", "By " + step[0]);
    }
    assertEquals("Written", ou.child("By attributes").get("title"));
    assertEquals(4, ou.child("By flags").number("codePage"));
    assertEquals(0x10000, ou.child("By WinNT").number("userAccountControl") & 0x10000);
  }

  @Test
  void aListenerThatIsCompletedGetsNoEcho() {
    assertEquals(0,
        management.ModifyUser(connection(), ann.sid(), null, null, list(text("title", "New")), null, null,
            list("title"), listener.stopAfter(0), errors));

    errors.assertNone();
    assertEquals("New", ann.get("title"));
    assertEquals(List.of(), listener.rows());
  }

  private List<Long> checks(String sid, String account, String dn) {
    return List.of((long) management.CheckUserMustChangePassword(connection(), sid, errors),
        (long) management.CheckPasswordNeverExpires(connection(), sid, errors),
        (long) management.CheckCantChangePassword(connection(), account, errors),
        handler.GetUserCantChangePwd(connection(), dn, errors),
        handler.GetUserFlags(connection(), account, errors) & 0x10240);
  }

  @Test
  void theChecksSeeWhatTheWinNTRecordsWrite() {
    assertEquals(List.of(1L, 0L, 0L, 0L, 0x200L), checks(ann.sid(), ann.account(), ann.dn()));

    ann.setPassword(USER_PASSWORD);
    writeWinNT(ann.account(), winNT("userFlags", 0x10040, 0), record(INTEGER, "userFlags", "2"));
    assertEquals(List.of(0L, 1L, 1L, 1L, 0x10240L), checks(ann.sid(), ann.account(), ann.dn()));
    assertEquals(0x10000, ann.number("userAccountControl") & 0x10002);

    writeWinNT(ann.account(), winNT("userFlags", 0, 0x40));
    assertEquals(List.of(0L, 1L, 0L, 0L, 0x10200L), checks(ann.sid(), ann.account(), ann.dn()));

    assertEquals(List.of(0L, 0L, 0L, 0L, 0L), checks(UNKNOWN_SID, ann.account() + ",user", ou.child("Nobody").dn()));
    errors.assertNone();
  }

  @Test
  void eachWinNTPropertyWritesTheAttributeBehindIt() {
    ann.setPassword(USER_PASSWORD);
    AdObject staff = ou.group("Staff").addMembers(ann);

    // A property's records apply in turn: the second sees what the first left.
    assertEquals(0,
        writeWinNT(ann.account(), winNT("PasswordExpired", 1, 0), winNT("primaryGroupID", 0, -1),
            winNT("PrimaryGroupID", staff.rid(), 0), winNT("MaxStorage", 0, -1), winNT("maxstorage", 5000, 0),
            winNT("userFlags", 0x10000, 0)));
    errors.assertNone();
    assertEquals(0, ann.number("pwdLastSet"));
    assertEquals(staff.rid(), ann.number("primaryGroupID"));
    assertEquals(5000, ann.number("maxStorage"));
    assertEquals(0x10000, ann.number("userAccountControl") & 0x10000);

    assertEquals(0, writeWinNT(ann.account(), winNT("PasswordExpired", 0, 1)));
    assertTrue(ann.number("pwdLastSet") > 0);
    errors.assertNone();
  }

  @Test
  void clearingTheLockoutFlagUnlocksALockedOutUser() {
    ann.set("lockoutTime", System.currentTimeMillis() * 10_000 + 116_444_736_000_000_000L);
    assertEquals(0x10, handler.GetUserFlags(connection(), ann.account(), errors) & 0x10);

    assertEquals(0, writeWinNT(ann.account(), winNT("userFlags", 0, 0x10)));

    errors.assertNone();
    assertEquals(0, ann.number("lockoutTime"));
  }

  @Test
  void aWinNTRecordThatCannotBeAppliedFailsAfterTheOthers() {
    assertEquals("80005006", hex(writeWinNT(ann.account(), winNT("noSuchProperty", 1, 0), winNT("userFlags", 2, 0))));
    assertEquals(List.of(WARNING + "setting_account_properties", ""), errors.keys());
    assertEquals(2, ann.number("userAccountControl") & 2);
  }

  @Test
  void aWinNTNameIsNeverAPathOrAPattern() {
    for (String name : List.of("EXAMPLE/" + ann.account(), ann.account() + ",user", ann.account() + "*")) {
      reset();
      assertEquals("800708ad", hex(writeWinNT(name, winNT("userFlags", 2, 0))));
      assertEquals(WARNING + "accessing_user_setting_account_properties", errors.keys().get(0));
    }
    assertEquals(0, ann.number("userAccountControl") & 2);
  }

  @Test
  void echoesUsersAndPassesOverMissingOnes() {
    management.UpdateUsers(
        connection(), list(ann.sid(), UNKNOWN_SID, "no SID", ou.user("Bob").sid()), list("cn"), listener, errors);
    management.UpdateUser(connection(), ou.user("Cy").sid(), list("cn"), listener, errors);
    management.UpdateUser(connection(), UNKNOWN_SID, list("cn"), listener, errors);
    assertEquals(0, management.UpdateUserProperties(connection(), ou.user("Di").sid(), list("cn"), listener, errors));
    management.UpdateUser(connection(), ann.sid(), list("cn"), listener.stopAfter(4), errors);
    listener.assertColumn("cn", "Ann", "Bob", "Cy", "Di");
    errors.assertNone();

    assertEquals("80072030", hex(management.UpdateUserProperties(connection(), UNKNOWN_SID, list("cn"), null, errors)));
    errors.assertOnly("SEVERE", "80072030", "");

    reset();
    management.UpdateUser(connection(), null, list("cn"), listener, errors);
    errors.assertOnly("SEVERE", "80070057",
        "client.usermanagement.ModifyOrganizationAttributeListener.unable_to_modify_the_user_error");
  }
}
