package natives.management;

import static natives.management.Specs.hex;
import static natives.management.Specs.text;
import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNull;
import static org.junit.jupiter.api.Assertions.assertTrue;
import static support.Values.list;
import static support.Values.properties;

import java.math.BigInteger;
import java.util.ArrayList;
import java.util.List;
import java.util.Properties;
import java.util.UUID;
import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.Test;
import support.AdObject;
import support.LdapRequest;
import support.NativeTest;
import support.StrictFront;

/** Changes of contacts, groups, computers and organizational units that a filter, a GUID or a SID names. */
@Tag("windows")
class ObjectModificationTest extends NativeTest {
  private static final String TARGET = "(name=Target)";
  private static final String GROUP_WRITE_KEY = "tirn.group_mgmt.native.warning.setting_attributes";

  private final ArrayList<?> describe = list(text("description", "New"));

  private long[] describeEachKind(Properties connection, String filter) {
    return new long[] {handler.SearchAndModifyContact(connection, ou.dn(), filter, describe, null, errors, false),
        handler.SearchAndModifyGroup(connection, ou.dn(), filter, describe, null, errors, false),
        handler.SearchAndModifyComputer(connection, ou.dn(), filter, describe, null, errors, false),
        handler.SearchAndModifyOU(connection, ou.dn(), filter, describe, errors)};
  }

  @Test
  void changesNothingUnlessExactlyOneMatches() {
    ou.contact("Twin1");
    ou.contact("Twin2");
    assertArrayEquals(new long[4], describeEachKind(connection(), TARGET));
    assertArrayEquals(new long[4], describeEachKind(connection(), "(name=Twin*)"));

    assertEquals(
        List.of("tirn.contact_mgmt.native.failure.no_such_contact_matched",
            "tirn.group_mgmt.native.failure.no_such_group_matched",
            "tirn.comp_mgmt.native.failure.no_such_comp_matched", "tirn.ou_mgmt.native.failure.no_such_ou_matched",
            "tirn.contact_mgmt.native.failure.search_returns_multiple_contacts",
            "tirn.group_mgmt.native.failure.search_returns_multiple_groups",
            "tirn.comp_mgmt.native.failure.search_returns_multiple_comps",
            "tirn.ou_mgmt.native.failure.search_returns_multiple_ou"),
        errors.keys());
    assertEquals(List.of(), ou.find("(description=New)"));
  }

  @Test
  @Tag("linux")
  void aSearchThatBreaksOffAfterOneRowHasNoMatch() {
    ou.contact("Twin1");
    ou.contact("Twin2");
    try (StrictFront front = StrictFront.start().pageLimit(1)) {
      front.fail(1, LdapRequest::isLaterPage, 51);
      assertEquals("8007200e",
          hex(handler.SearchAndModifyContact(
              front.connection(), ou.dn(), "(name=Twin*)", describe, null, errors, false)));
    }
    assertEquals(List.of(), ou.find("(description=New)"));
  }

  @Test
  void aDeniedWriteIsSevereExceptForAUnit() {
    ou.contact("Target");
    for (long result : describeEachKind(connection().as(ou.userWithPassword("Guest")), TARGET)) {
      assertEquals("80070005", hex(result));
    }
    assertEquals(
        List.of("tirn.contact_mgmt.native.warning.setting_attributes", GROUP_WRITE_KEY,
            "tirn.comp_mgmt.native.warning.setting_attributes", "tirn.ou_mgmt.native.warning.setting_attributes"),
        errors.keys());
    assertEquals(List.of("SEVERE", "SEVERE", "SEVERE", "WARNING"), errors.severities());
  }

  @Test
  void changesAUnit() {
    AdObject unit = ou.ou("Target");
    assertEquals(0, handler.SearchAndModifyOU(connection(), ou.dn(), TARGET, describe, errors));
    assertEquals("New", unit.get("description"));
  }

  @Test
  void aContactsFlagLeavesOnlyTheListedGroups() {
    AdObject contact = ou.contact("Target", "proxyAddresses", "smtp:a@x");
    String a = ou.group("A").dn(), b = ou.group("B").dn(), c = ou.group("C").dn();

    assertEquals(
        0, handler.SearchAndModifyContact(connection(), ou.dn(), TARGET, describe, list(a, b, c), errors, false));
    assertEquals("New", contact.get("description"));
    assertEquals(0, handler.SearchAndModifyContact(connection(), ou.dn(), TARGET, null, list(a), errors, true));
    assertEquals(0,
        handler.SearchAndModifyContactCSV(connection(), ou.dn(), TARGET, null, list(b), errors,
            properties("isClearIfEmpty", "", "removeProxyAddresses", list("true"))));
    errors.assertNone();
    assertEquals(List.of(c), contact.getAll("memberOf"));
    assertNull(contact.get("proxyAddresses"));

    assertTrue(handler.SearchAndModifyContact(connection(), ou.dn(), TARGET, null, list(c), errors, false) < 0,
        "without attributes the groups decide");
  }

  @Test
  @Tag("linux")
  void aGroupsOrComputersFlagLeavesAllGroupsBeyondOneRange() {
    AdObject group = ou.group("Group");
    AdObject computer = ou.computer("PC");
    List.of("A", "B", "C").forEach(name -> ou.group(name).addMembers(group, computer));
    String joined = ou.group("Joined").dn();

    try (StrictFront front = StrictFront.start().valueLimit(2)) {
      assertEquals(0,
          handler.SearchAndModifyGroup(
              front.connection(), ou.dn(), "(cn=Group)", describe, list(joined), errors, true));
      assertEquals(0,
          handler.SearchAndModifyComputer(
              front.connection(), ou.dn(), "(cn=PC)", describe, list(joined), errors, true));
    }
    errors.assertNone();
    for (AdObject changed : List.of(group, computer)) {
      assertEquals(List.of(joined), changed.getAll("memberOf"));
      assertEquals("New", changed.get("description"));
    }
  }

  @Test
  void theBulkFormsRemoveFirst() {
    AdObject group = ou.group("Group");
    AdObject computer = ou.computer("PC");
    String left = ou.group("Left").addMembers(group, computer).dn();
    String kept = ou.group("Kept").addMembers(group, computer).dn();

    assertEquals(0,
        handler.SearchAndModifyGroupCSV(
            connection(), ou.dn(), "(cn=Group)", describe, null, errors, properties("removeMemberOf", list(left))));
    assertEquals(0,
        handler.SearchAndModifyComputerCSV(connection(), ou.dn(), "(cn=PC)", describe, null, errors,
            properties("removeMemberOf", list(left), "HasRemoveProps", "")));

    errors.assertNone();
    assertEquals(List.of(kept), group.getAll("memberOf"));
    assertEquals(List.of(kept), computer.getAll("memberOf"));
    assertEquals(List.of(group), ou.find("(description=New)"));
  }

  @Test
  @Tag("linux")
  void aGroupsRefusedWriteGivesTheExtendedErrorIfThereIsOne() {
    ou.group("Target");
    for (String[] refusal : new String[][] {{"00002141: SvcErr", "2141", ""},
             {"00000000: none", "80072035", GROUP_WRITE_KEY}, {"refused", "80072035", GROUP_WRITE_KEY}}) {
      reset();
      try (StrictFront front = StrictFront.start()) {
        front.fail(1, request -> request.kind() == LdapRequest.Kind.MODIFY, 53, refusal[0]);
        assertEquals(refusal[1],
            hex(handler.SearchAndModifyGroup(front.connection(), ou.dn(), TARGET, describe, null, errors, false)));
      }
      errors.assertOnly("WARNING", refusal[1], refusal[2]);
    }
  }

  @Test
  void modifiesAContactByGuidAndEchoesIt() {
    AdObject contact = ou.contact("Target");
    assertEquals(
        0, handler.ModifyContact(connection(), contact.guid(), describe, list("description"), listener, errors));
    listener.assertColumn("description", "New");

    reset();
    assertEquals("80072030",
        hex(handler.ModifyContact(
            connection(), "{" + UUID.randomUUID() + "}", describe, list("cn"), listener, errors)));
    assertTrue(handler.ModifyContact(
                   connection(), contact.guid(), list(text("noSuchAttribute", "x")), list("cn"), listener, errors)
        < 0);
    assertEquals(contact.guid(), errors.only().name);
    listener.assertColumn("cn");
  }

  @Test
  void echoesWhatCanBeOpenedAndPassesOverTheRest() {
    AdObject contact = ou.contact("Contact");
    String digits = String.format("%032x", new BigInteger(1, contact.bytes("objectGUID")));
    for (String guid : List.of(digits, contact.guid(), digits + ">;<SID=S-1-5-32-544", "")) {
      handler.UpdateContact(connection(), guid, list("cn"), listener, errors);
    }
    for (String sid : List.of(ou.computer("PC").sid(), "S-1-5-21-1-2-3-4")) {
      handler.UpdateComputer(connection(), sid, list("cn"), listener, errors);
    }
    errors.assertNone();
    listener.assertColumn("cn", "Contact", "PC");
  }
}
