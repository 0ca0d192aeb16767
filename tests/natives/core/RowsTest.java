package natives.core;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static support.Values.assertHolds;
import static support.Values.list;
import static support.Values.properties;
import static support.Values.value;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.time.Instant;
import java.util.List;
import java.util.Map;
import java.util.Properties;
import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.Test;
import support.AdObject;
import support.Controller;
import support.NativeTest;

/** What the search engine makes of an object's attributes. */
@Tag("windows")
class RowsTest extends NativeTest {
  private static final long UNIX_EPOCH_SECONDS = 11_644_473_600L;

  @Test
  void valuesTakeTheFormOfTheirSyntax() {
    AdObject user =
        ou.user("Ann", "msNPAllowDialin", "TRUE", "accountExpires", Long.MAX_VALUE, "msDS-SupportedEncryptionTypes", -5,
            "userCertificate", new byte[] {1, (byte) 0xAB}, "otherPager", list("1", "2"));

    Properties row =
        rowOf(user, "OBJECTguid", "objectSid", "msNPAllowDialin", "accountExpires", "msDS-SupportedEncryptionTypes",
            "userCertificate", "otherPager", "whenCreated", "nTSecurityDescriptor", "title", "noSuchAttribute");

    assertEquals(user.guid(), value(row, "OBJECTguid"));
    assertEquals(user.sid(), value(row, "objectSid"));
    assertEquals("1", value(row, "msNPAllowDialin"));
    assertEquals("9223372036854775807", value(row, "accountExpires"));
    assertEquals("-5", value(row, "msDS-SupportedEncryptionTypes"));
    assertEquals("01ab", value(row, "userCertificate"));
    assertHolds(listAt(row, "otherPager"), "1", "2");
    long created = Long.parseLong(value(row, "whenCreated")) / 10_000_000 - UNIX_EPOCH_SECONDS;
    assertEquals(Instant.now().getEpochSecond(), created, 60);
    assertEquals(List.of(), row.get("nTSecurityDescriptor"));
    assertFalse(row.containsKey("title") || row.containsKey("noSuchAttribute"));
  }

  @Test
  void awkwardNamesComeBackExactly() {
    AdObject container = ou.ou("Sales/East, (new)");
    List<String> names = List.of("Lee, Ann", "a/b", "back\\slash", "st*r (x)", "Zoë Ελένη 山田", "smile \uD83D\uDE00");
    AdObject group = container.group("R/D, *all*");
    names.forEach(name -> group.addMembers(container.user(name)));

    handler.GetUsers(connection(), container.dn(), list("cn", "memberOf"), listener, errors);

    listener.assertColumn("cn", names.toArray());
    listener.rows().forEach(row -> assertEquals(List.of(recordOf(group)), row.get("memberOf")));
  }

  @Test
  void membershipsIncludePrimaryGroups() {
    AdObject ann = ou.user("Ann");
    AdObject bob = ou.user("Bob");
    AdObject team = ou.group("Team", "managedBy", ann).addMembers(ann);
    bob.setPrimaryGroup(team);

    Properties user = rowOf(ann, "memberOf", "primaryGroupID", "objectSID", "objectClass");
    assertEquals(List.of(recordOf(team), recordOf(Controller.DC1.wellKnown("Domain Users"))), user.get("memberOf"));
    assertEquals("Domain Users", value(user, "primaryGroupID"));

    Properties group = rowOf(team, "member", "memberOf", "objectSID", "managedBy", "managedBy_dn");
    assertEquals(
        List.of(recordOf(ann), properties("distinguishedName", bob.dn(), "cn", "Bob", "objectGUID", bob.guid())),
        group.get("member"));
    assertEquals(List.of(), group.get("memberOf"));
    assertEquals(List.of(recordOf(ann)), group.get("managedBy"));
    assertEquals(ann.dn(), value(group, "managedBy_dn"));
  }

  @Test
  void onlyAUserOrAComputerJoinsItsPrimaryGroup() {
    AdObject team = ou.group("Team");
    AdObject person = ou.create("inetOrgPerson", "Ivy", "sAMAccountName", unique("ivy"));
    team.addMembers(ou.user("Ann"), ou.computer("Desk"), person);
    assertEquals(513, person.number("primaryGroupID"));

    handler.GetObjects(connection(), ou.dn(), list("cn", "memberOf", "primaryGroupID", "objectSID", "objectClass"),
        "(memberOf=" + team.dn() + ")", listener, errors);

    errors.assertNone();
    Map<String, List<Properties>> memberships =
        Map.of("Ann", List.of(recordOf(team), recordOf(Controller.DC1.wellKnown("Domain Users"))), "Desk",
            List.of(recordOf(team), recordOf(Controller.DC1.wellKnown("Domain Computers"))), "Ivy",
            List.of(recordOf(team)));
    memberships.forEach((name, expected) -> assertEquals(expected, listener.row("cn", name).get("memberOf"), name));
  }

  @Test
  void otherReferencesBecomeNames() {
    AdObject boss = ou.user("Boss", "mail", "boss@example.test");
    AdObject ann = ou.user("Ann", "manager", boss, "altRecipient", boss, "publicDelegates", boss);

    Properties row = rowOf(ann, "manager", "altRecipient", "publicDelegates");
    assertEquals(properties("manager", list("Boss"), "altRecipient", list("Boss"), "publicDelegates", list("Boss"),
                     "ForwardToMail", list("boss@example.test")),
        row);
    assertEquals(properties("manager_dn", list(boss.dn())), rowOf(ann, "manager_dn"));
    assertEquals("Ann", value(rowOf(boss, "directReports"), "directReports"));
  }

  @Test
  void aListsSendersComeWithTheGroupsAllowedOrRefused() {
    AdObject ann = ou.user("Ann"), bob = ou.user("Bob");
    AdObject allowed = ou.group("Allowed"), refused = ou.group("Refused");
    ou.group("List", "authOrig", ann, "unauthOrig", bob, "dLMemSubmitPerms", allowed, "dLMemRejectPerms", refused);

    handler.GetObjects(connection(), ou.dn(), list("authOrig", "unauthOrig", "dLMemSubmitPerms", "dLMemRejectPerms"),
        "(cn=List)", listener, errors);

    errors.assertNone();
    Properties row = listener.onlyRow();
    assertEquals(List.of(recordOf(ann), recordOf(allowed)), row.get("authOrig"));
    assertEquals(List.of(recordOf(bob), recordOf(refused)), row.get("unauthOrig"));
    assertEquals(List.of(allowed.dn()), row.get("dLMemSubmitPerms"));
    assertEquals(List.of(refused.dn()), row.get("dLMemRejectPerms"));
  }

  @Test
  void aDynamicListGetsTheMembersThatItsFilterFinds() {
    AdObject ann = ou.user("Ann", "title", "Pilot");
    ou.user("Bob");
    AdObject pilots = ou.create("msExchDynamicDistributionList", "Pilots", "msExchDynamicDLFilter", "(title=Pilot)",
        "msExchDynamicDLBaseDN", ou);

    assertEquals(List.of(recordOf(ann)), rowOf(pilots, "msExchDynamicDLFilter", "msExchDynamicDLBaseDN").get("member"));
  }

  @Test
  void aPhotoIsExportedAndReplacesALargerOne() throws IOException {
    AdObject ann = ou.user("Ann", "thumbnailPhoto", new byte[] {1, 2, 3, 4, 5});
    String path = "..\\webapps\\vekt\\temp\\userPhotos\\thumbnailPhoto\\example.test\\" + ann.guid();
    Path file = Path.of(path.replace('\\', '/'));

    assertEquals(path, value(rowOf(ann, "thumbnailPhoto", "objectGUID"), "thumbnailPhoto"));
    log.assertContains("CreatePhoto :: Path incorrect.");
    assertEquals(List.of(), rowOf(ann, "thumbnailPhoto").get("thumbnailPhoto"));

    Files.createDirectories(file.getParent());
    rowOf(ann, "thumbnailPhoto", "objectGUID");
    ann.set("thumbnailPhoto", new byte[] {9, 8});
    rowOf(ann, "thumbnailPhoto", "objectGUID");
    assertArrayEquals(new byte[] {9, 8}, Files.readAllBytes(file));
  }

  @Test
  void eachValueOfAPhotoGivesThePathOfTheFirst() throws IOException {
    AdObject ann = ou.user("Ann", "jpegPhoto", list(new byte[] {1}, new byte[] {2, 3}));
    String path = "..\\webapps\\vekt\\temp\\userPhotos\\jpegPhoto\\example.test\\" + ann.guid();
    Path file = Path.of(path.replace('\\', '/'));
    Files.createDirectories(file.getParent());

    assertEquals(List.of(path, path), rowOf(ann, "jpegPhoto", "objectGUID").get("jpegPhoto"));
    assertArrayEquals(new byte[] {1}, Files.readAllBytes(file));
    Files.delete(file);
    reset();
    handler.GetUsersWithoutMailBox(connection(), ou.dn(), list("jpegPhoto", "objectGUID"), listener, errors);
    errors.assertNone();
    assertEquals(List.of(path, path), listener.onlyRow().get("jpegPhoto"));
    assertArrayEquals(new byte[] {1}, Files.readAllBytes(file));
  }

  @Test
  void aGroupsManagerAndSendersBecomeRecordsWhereverTheyAreResolved() {
    AdObject ann = ou.user("Ann");
    AdObject allowed = ou.group("Allowed"), refused = ou.group("Refused");
    AdObject team = ou.group("Team", "managedBy", ann, "dLMemSubmitPerms", allowed, "dLMemRejectPerms", refused);

    handler.GetObjects(connection(), ou.dn(), list("managedBy"), "(cn=Team)", listener, errors);
    errors.assertNone();
    assertEquals(List.of(recordOf(ann)), listener.onlyRow().get("managedBy"));

    Properties row = rowOf(team, "dLMemSubmitPerms", "dLMemRejectPerms");
    assertEquals(List.of(recordOf(allowed)), row.get("dLMemSubmitPerms"));
    assertEquals(List.of(recordOf(refused)), row.get("dLMemRejectPerms"));
  }

  private Properties rowOf(AdObject object, String... attributes) {
    reset();
    handler.GetUsersWithFilter(connection(), ou.dn(), list(attributes), listener, "(cn=" + object.name() + ")", errors);
    errors.assertNone();
    return listener.onlyRow();
  }

  private static List<?> listAt(Properties row, String key) {
    return (List<?>) row.get(key);
  }

  private static Properties recordOf(AdObject object) {
    return properties("distinguishedName", object.get("distinguishedName"), "cn", object.name(), "objectGUID",
        object.guid(), "objectSID", object.sid());
  }
}
