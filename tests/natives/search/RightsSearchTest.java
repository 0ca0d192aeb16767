package natives.search;

import static org.junit.jupiter.api.Assertions.*;
import static support.DirectoryAce.*;
import static support.Values.*;

import java.util.List;
import java.util.Properties;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.Test;
import support.AdObject;
import support.LdapRequest;
import support.NativeTest;
import support.StrictFront;

/** The search for the objects on which a trustee has rights. */
@Tag("windows")
class RightsSearchTest extends NativeTest {
  private static final int READ = 0x10, WRITE = 0x20;

  private AdObject ann;
  private AdObject tree;
  private AdObject deep;

  @BeforeAll
  void makeTree() {
    ann = sharedOu.user("Ann");
    AdObject primary = sharedOu.group("Primary");
    AdObject inner = sharedOu.group("Inner").addMembers(ann);
    AdObject outer = sharedOu.group("Outer").addMembers(inner);
    // The primary group is now reached in two ways, and so stands twice among Ann's groups.
    primary.addMembers(inner);
    ann.setPrimaryGroup(primary);
    String sid = ann.sid();

    tree = sharedOu.ou("Tree/1");
    deep = grant(tree.ou("A/B").ou("C, D").contact("Deep"), ace(ALLOW, 0, WRITE, outer.sid()));
    grant(tree.contact("Twice"), ace(ALLOW, 0, WRITE, primary.sid()));
    grant(tree.contact("Split"), ace(ALLOW, 0, READ, sid), ace(ALLOW_OBJECT, 0, WRITE, sid, TITLE_ATTRIBUTE, null));
    grant(tree.contact("Denied"), ace(DENY, 0, WRITE, sid));
    grant(tree.contact("Other"), ace(ALLOW, 0, WRITE, sharedOu.user("Bob").sid()));
  }

  private static Properties template(int type, int mask) {
    return properties("ACCESS_MASK", (long) mask, "ACE_TYPE", (long) type, "INHERIT_TYPE_FLAG", 0L);
  }

  private List<String> search(String trustee, Properties... templates) {
    reset();
    handler.Search(connection(), tree.dn(), trustee, list(templates), listener, errors);
    errors.assertNone();
    return listener.column("name");
  }

  @Test
  void oneEntryMustNameTheTrusteeAndFitEveryTemplate() {
    Properties writeTitle = template(ALLOW, WRITE);
    writeTitle.put("PERMISSION_GUID", TITLE_ATTRIBUTE);

    assertHolds(search(ann.sid()), "Deep", "Twice", "Split", "Denied");
    assertHolds(search(ann.sid().toLowerCase(), template(DENY, WRITE)), "Denied");
    assertHolds(search(ann.sid(), template(ALLOW, WRITE)), "Deep", "Twice");
    assertHolds(search(ann.sid(), writeTitle), "Deep", "Twice", "Split");
    assertHolds(search(ann.sid(), writeTitle, template(ALLOW, READ)));
    assertHolds(search("", template(ALLOW, WRITE)), "Deep", "Twice", "Other");
  }

  @Test
  void withoutConditionsSendsEachObjectFollowedByItsSubtree() {
    List<String> names = search("");

    assertEquals(8, names.size());
    assertEquals("Tree/1", names.get(0));
    assertEquals(List.of("A/B", "C, D", "Deep"), names.subList(names.indexOf("A/B"), names.indexOf("A/B") + 3));
    Properties row = listener.row("name", "Deep");
    assertEquals(deep.dn(), row.get("distinguishedName"));
    assertEquals(deep.get("canonicalName"), row.get("FQDN"));
    assertEquals(deep.getAll("objectClass"), row.get("objectClass"));
  }

  @Test
  void endsEarlyForTheListenerAMissingContainerOrABadTemplate() {
    handler.Search(connection(), tree.dn(), "", list(), listener.stopAfter(2), errors);
    assertEquals(2, listener.rows().size());

    reset();
    handler.Search(connection(), tree.child("Missing").dn(), "", list(), listener, errors);
    log.assertContains("Failed with the following HRESULT: 80072030");
    handler.Search(connection(), tree.dn(), "", list(properties()), listener, errors);
    errors.assertOnly("SEVERE", "80070057");
    assertEquals(List.of(), listener.rows());
  }

  @Test
  @Tag("linux")
  void asksOnlyParentsForTheirChildren() {
    try (StrictFront front = StrictFront.start()) {
      handler.Search(front.connection(), tree.dn(), "", list(), listener, errors);
      assertEquals(1 + 3, front.count(LdapRequest::isPaged));

      reset();
      front.fail(1, LdapRequest::isPaged, 51);
      handler.Search(front.connection(), tree.dn(), "", list(), listener, errors);
      assertEquals(8, listener.rows().size(), "when the parents are not known, everything is asked");
    }
  }
}
