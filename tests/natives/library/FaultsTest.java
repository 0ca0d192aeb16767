package natives.library;

import static java.util.stream.Collectors.toList;
import static natives.management.Specs.flags;
import static natives.management.Specs.hex;
import static natives.management.Specs.text;
import static natives.management.Specs.winNT;
import static org.junit.jupiter.api.Assertions.*;
import static support.DirectoryAce.*;
import static support.Values.*;

import java.util.ArrayList;
import java.util.List;
import java.util.Properties;
import java.util.function.Consumer;
import java.util.function.Supplier;
import org.junit.jupiter.api.AfterAll;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.Test;
import support.AdObject;
import support.DirectoryAce;
import support.LdapRequest;
import support.NativeTest;
import support.StrictFront;

/** Fails each directory request of a call in turn. What was not done must show, and nothing else may be lost. */
@Tag("slow")
class FaultsTest extends NativeTest {
  private static final String WARNING = "tirn.user_mgmt.native.warning.";
  private static final String CHANGE_PASSWORD = "{AB721A53-1E2F-11D0-9819-00AA0040529B}";
  private static final String SELF = "S-1-5-10";
  private static final int DISABLED = 0x2, PASSWORD_NOT_REQUIRED = 0x20, CANNOT_CHANGE_PASSWORD = 0x40;
  private static final int NORMAL_ACCOUNT = 0x200, NEVER_EXPIRES = 0x10000;

  private enum Fault {
    BUSY("8007200e"),
    /** The answer that is most easily taken for an empty value. */
    NO_SUCH_OBJECT("80072030"),
    CUT("8007203a");

    final String code;

    Fault(String code) {
      this.code = code;
    }

    void inject(StrictFront front, int nth) {
      if (this == CUT) {
        front.cut(nth, request -> true);
      } else {
        front.fail(nth, request -> true, this == BUSY ? 51 : 32);
      }
    }
  }

  private StrictFront front;
  /** Null during the undisturbed call. */
  private Fault fault;

  @BeforeAll
  void startFront() {
    front = StrictFront.start().pageLimit(2).valueLimit(2);
  }

  @AfterAll
  void stopFront() {
    front.close();
  }

  @Test
  void aReportThatLacksSomethingSaysWhy() {
    AdObject ann = ou.user("Ann", "info", "a");
    AdObject bob = ou.user("Bob", "info", "b");
    ou.user("Cy", "info", "c");
    List<AdObject> groups =
        list(ou.group("A").addMembers(ann, bob), ou.group("B").addMembers(ann), ou.group("C").addMembers(ann));
    String primary = DC1.wellKnown("Domain Users").dn();
    ArrayList<String> names = list("cn", "info", "memberOf", "primaryGroupID", "objectSID", "objectClass");

    List<String> whole = list("Ann a", "Bob b", "Cy c", "Bob in " + groups.get(0));
    groups.forEach(group -> whole.add("Ann in " + group));
    for (String user : list("Ann", "Bob", "Cy")) {
      whole.addAll(list(user + " in " + primary, user + " [Domain Users]"));
    }

    failEachRequest(() -> {
      handler.GetUsers(front.connection(), ou.dn(), names, listener, errors);
      List<String> facts = list();
      for (Properties row : listener.rows()) {
        String user = value(row, "cn");
        facts.add(user + " " + value(row, "info"));
        column((List<?>) row.get("memberOf"), "distinguishedName").forEach(dn -> facts.add(user + " in " + dn));
        if (row.containsKey("primaryGroupID")) {
          facts.add(user + " " + values(row, "primaryGroupID"));
        }
      }
      return facts;
    }, facts -> assertWholeOrExplained(whole, facts));
  }

  @Test
  void aGroupIsEmptyOnlyWhenEveryCheckSucceeded() {
    AdObject empty = ou.group("Empty");
    ou.group("Full").addMembers(ou.user("Ann"));
    AdObject primary = ou.group("Primary");
    ou.user("Pat").setPrimaryGroup(primary);

    failEachRequest(
        ()
            -> {
          handler.GetEmptyGroups(front.connection(), ou.dn(), list("cn", "distinguishedName"), listener, errors);
          return column(listener.rows(), "cn");
        },
        groups -> {
          if (fault == null) {
            assertEquals(list("Empty"), groups);
            return;
          }
          // A check that fails counts against emptiness, so a fault can only take "Empty" away, and takes it away
          // when it strikes one of Empty's own checks.
          LdapRequest struck = front.struck().get(0);
          boolean onEmpty = struck.dn().equalsIgnoreCase(empty.dn())
              || struck.filter().toLowerCase().contains("primarygroupid=" + empty.rid() + ")");
          assertTrue(groups.isEmpty() || groups.equals(list("Empty")), "listed: " + groups);
          assertTrue(!onEmpty || groups.isEmpty(), "listed, although one of its own checks failed");
          assertTrue(!errors.keys().isEmpty() || !log.containing(fault.code).isEmpty(), "the fault went unreported");
        });
  }

  @Test
  void aWalkThatLacksMembersSaysWhy() {
    AdObject nested = ou.group("Nested").addMembers(ou.user("Cy"));
    AdObject top = ou.group("Top").addMembers(ou.user("Ann"), nested, ou.user("Bob"));
    nested.addMembers(top);
    ou.user("Pat").setPrimaryGroup(nested);
    List<String> whole =
        list("Ann [Top]", "Bob [Top]", "Nested [Top]", "Cy [Top, Nested]", "Top [Top, Nested]", "Pat [Top, Nested]");

    failEachRequest(() -> {
      handler.GetAdvGrpMembers(
          front.connection(), top.dn(), list("cn"), list("user", "group"), properties(), null, false, listener, errors);
      return listener.rows().stream().map(row -> value(row, "cn") + " " + values(row, "HEIRARCHY")).collect(toList());
    }, members -> assertWholeOrExplained(whole, members));
  }

  @Test
  void aCreationReportsExactlyTheStepsThatFailed() {
    AdObject old = ou.user("Old");
    List<AdObject> groups = list(ou.group("A").addMembers(old), ou.group("B").addMembers(old));
    List<DirectoryAce> defaultDacl = daclOf(old);
    List<DirectoryAce> denials = list();
    for (String trustee : list(EVERYONE, SELF)) {
      defaultDacl.remove(ace(ALLOW_OBJECT, 0, 0x100, trustee, CHANGE_PASSWORD, null));
      denials.add(ace(DENY_OBJECT, 0, 0x100, trustee, CHANGE_PASSWORD, null));
    }
    AdObject user = ou.child("New");
    String account = unique("new");

    failEachRequest(
        ()
            -> handler.AddUser(front.connection(), ou.dn(), "New", account, AdObject.USER_PASSWORD,
                list(text("title", "Director")), list(flags("userAccountControl", 0, DISABLED)), null,
                list(winNT("userFlags", NEVER_EXPIRES | CANNOT_CHANGE_PASSWORD, 0)),
                list(groups.get(0).dn(), groups.get(1).dn()), null, null, null, account + "@example.test", errors),
        result -> {
          groups.forEach(group -> assertTrue(group.getAll("member").contains(old.dn())));
          if (!user.exists()) {
            assertEquals("SEVERE", errors.only().severity);
            assertTrue(result < 0);
            return;
          }

          assertNotEquals(0, user.number("pwdLastSet"), "a user without a password was left");
          long control = user.number("userAccountControl");
          assertEquals(NORMAL_ACCOUNT | PASSWORD_NOT_REQUIRED, control & ~(DISABLED | NEVER_EXPIRES));
          assertTrue(daclOf(user).containsAll(defaultDacl));
          boolean winNTDone = (control & NEVER_EXPIRES) != 0;
          assertEquals(winNTDone, daclOf(user).containsAll(denials));
          assertEquals(winNTDone ? "0" : fault.code, hex(result));

          List<String> undone = list();
          groups.stream()
              .filter(group -> !user.getAll("memberOf").contains(group.dn()))
              .forEach(group -> undone.add("group"));
          if (user.get("title") == null) {
            undone.add("setting_attributes");
          }
          if ((control & DISABLED) != 0 || !winNTDone) {
            undone.add("setting_account_properties");
          }
          assertEquals(undone.size(), errors.keys().size(), () -> "not done: " + undone);
          for (int i = 0; i < undone.size(); i++) {
            assertTrue(errors.keys().get(i).matches(WARNING + ".*" + undone.get(i)), undone.get(i));
            assertEquals(fault.code, errors.codes().get(i));
          }
          user.delete();
        });
  }

  @Test
  void aDelegationIsWholeOrReportedAndKeepsTheOtherEntries() {
    String ann = ou.user("Ann").sid();
    DirectoryAce obsolete = ace(ALLOW, 0, 0x4, ann);
    DirectoryAce wanted = ace(ALLOW, 0, 0x20, ann);
    AdObject sales = grant(ou.ou("Sales"), ace(DENY, 0, 0x40, ou.user("Bob").sid()), obsolete);
    byte[] before = sales.descriptor(AdObject.DACL);
    byte[] rest = sales.descriptor(AdObject.OWNER | AdObject.GROUP | AdObject.SACL);
    List<DirectoryAce> expected = daclOf(before);
    expected.set(expected.indexOf(obsolete), wanted);
    ArrayList<Properties> template = list(templateRow("delete", 0x4), templateRow("add", 0x20));

    failEachRequest(
        () -> handler.DelegateTemplate(front.connection(), template, list(ann), sales.dn(), errors), rows -> {
          assertArrayEquals(rest, sales.descriptor(AdObject.OWNER | AdObject.GROUP | AdObject.SACL));
          if (errors.keys().isEmpty() && !rows.isEmpty()) {
            assertEquals(list(properties("delete", "0", "add", "0", "ERROR_CODE", "0")), rows);
            assertHolds(daclOf(sales), expected.toArray());
            sales.setDescriptor(AdObject.DACL, before);
          } else {
            assertNotNull(fault);
            assertArrayEquals(before, sales.descriptor(AdObject.DACL));
          }
        });
  }

  @Test
  void newLinksNeverDisplaceTheOldOnes() {
    String before = link("A", 0) + link("B", 2);
    ou.set("gPLink", before);

    failEachRequest(() -> groupPolicy.LinkGPOs(front.connection(), ou.guid(), list(gpo("C")), "0", errors), result -> {
      boolean linked = result != null && "success".equals(result.get("msgtype"));
      assertTrue(linked || (fault != null && (result != null || !errors.keys().isEmpty())));
      assertEquals(linked ? link("C", 0) + before : before, ou.get("gPLink"));
      ou.set("gPLink", before);
    });
  }

  @Test
  void exactlyTheLinksReportedAsRemovedAreGone() {
    String before = link("A", 0) + link("B", 2) + link("C", 1);
    ArrayList<String> paths = list("LDAP://" + gpo("A"), "LDAP://" + gpo("C"));
    ou.set("gPLink", before);

    failEachRequest(() -> groupPolicy.GPOLinkRemove(front.connection(), ou.guid(), paths, errors), rows -> {
      List<String> outcomes = rows == null || rows.isEmpty() ? list("error", "error") : column(rows, "msgtype");
      assertEquals(fault != null, outcomes.contains("error"));
      assertEquals((outcomes.get(0).equals("success") ? "" : link("A", 0)) + link("B", 2)
              + (outcomes.get(1).equals("success") ? "" : link("C", 1)),
          ou.get("gPLink"));
      ou.set("gPLink", before);
    });
  }

  /** Makes the call undisturbed, and then once for each of its requests and each fault. The check also tidies up. */
  private <T> void failEachRequest(Supplier<T> call, Consumer<T> check) {
    fault = null;
    front.reset();
    T undisturbed = call.get();
    List<LdapRequest> requests = front.requests();
    errors.assertNone();
    check.accept(undisturbed);

    for (Fault each : Fault.values()) {
      for (int nth = 1; nth <= requests.size(); nth++) {
        reset();
        front.reset();
        fault = each;
        fault.inject(front, nth);
        try {
          T result = call.get();
          assertTrue(front.faultsStruck());
          check.accept(result);
          assertNoPasswordLeaked();
        } catch (AssertionError e) {
          fail(fault + " at request " + nth + ", " + front.struck() + ": " + e.getMessage() + "; " + errors, e);
        }
      }
    }
  }

  /** A report invents and repeats nothing. Once it has begun, only the log tells of a failure. */
  private void assertWholeOrExplained(List<String> whole, List<String> reported) {
    List<String> missing = new ArrayList<>(whole);
    reported.forEach(fact -> assertTrue(missing.remove(fact), "wrong or repeated: " + fact));
    if (!errors.keys().isEmpty()) {
      assertEquals("SEVERE", errors.only().severity);
      assertEquals(list(), reported);
    } else if (!missing.isEmpty()) {
      assertTrue(fault != null && !log.containing(fault.code).isEmpty(), "silently missing: " + missing);
    }
  }

  private static Properties templateRow(String operation, long mask) {
    return properties("ACE_ID", operation, "operation", operation, "ACE_TYPE", (long) ALLOW, "INHERIT_TYPE_FLAG", 0L,
        "ACCESS_MASK", mask);
  }

  private static String gpo(String name) {
    return "CN={" + name + "},DC=corp";
  }

  private static String link(String name, int option) {
    return "[LDAP://" + gpo(name) + ";" + option + "]";
  }
}
