package natives.groups;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNull;
import static org.junit.jupiter.api.Assertions.assertTrue;
import static support.Values.assertHolds;
import static support.Values.column;
import static support.Values.list;
import static support.Values.properties;
import static support.Values.row;
import static support.Values.value;
import static support.Values.values;

import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.Properties;
import org.junit.jupiter.api.AfterAll;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.Test;
import support.AdObject;
import support.ConnectionSettings;
import support.NativeTest;
import support.StrictFront;

@Tag("windows")
class DetailedMembersTest extends NativeTest {
  private static final ArrayList<String> CLASSES = list("User", "contact", "group", "computer");
  private static final ArrayList<String> CN = list("cn");

  private AdObject top;
  private AdObject nested;
  private AdObject mixed;
  private AdObject admin;

  @BeforeAll
  void makeGroups() {
    nested = sharedOu.group("Nested").addMembers(sharedOu.user("Bob"));
    top = sharedOu.group("Sales, East/1").addMembers(sharedOu.user("Ann"), nested);
    nested.addMembers(top);
    sharedOu.computer("Pat").setPrimaryGroup(nested);

    admin = sharedOu.user("Admin", "userAccountControl", 0x202, "homeMDB", sharedOu);
    administrators().addMembers(admin);
    mixed = sharedOu.group("Mixed").addMembers(admin, sharedOu.contact("Contact", "targetAddress", "SMTP:c@x.test"),
        sharedOu.group("Secure", "managedBy", admin), sharedOu.group("Mail", "groupType", 2),
        sharedOu.computer("Server", "operatingSystem", "A Server 9", "managedBy", admin),
        sharedOu.computer("Desk", "operatingSystem", "no server"), sharedOu.computer("Bare"),
        sharedOu.create("inetOrgPerson", "Person"));
  }

  @AfterAll
  void leaveAdministrators() {
    administrators().remove("member", admin.dn());
  }

  private static AdObject administrators() {
    return DC1.object("CN=Administrators,CN=Builtin," + DC1.baseDn);
  }

  @Test
  void walksACycleOnceAndTellsThePathToEachMember() {
    handler.GetAdvGrpMembers(connection(), top.dn(), CN, CLASSES, properties(), null, false, listener, errors);

    errors.assertNone();
    listener.assertColumn("cn", "Ann", "Nested", "Bob", "Sales, East/1", "Pat");
    String topName = top.dn().substring(3, top.dn().indexOf(",OU="));
    assertEquals(properties("cn", list("Ann"), "HEIRARCHY", list(topName), "MEMBER_VIA_GROUP", top.dn(),
                     "MEETS_ZUL_FILTER", "FALSE"),
        listener.row("cn", "Ann"));
    for (String name : List.of("Bob", "Pat")) {
      assertEquals(List.of(topName, "Nested"), listener.row("cn", name).get("HEIRARCHY"));
      assertEquals(nested.dn(), listener.row("cn", name).get("MEMBER_VIA_GROUP"));
    }
    log.assertContains("Recursion Occurs\t");
  }

  @Test
  void classesDirectOnlyAndTheListenerLimitTheRows() {
    handler.GetAdvGrpMembersByDC(
        connection(), top.dn(), DC1.host, false, CN, CLASSES, properties(), null, true, listener, errors);
    listener.assertColumn("cn", "Ann", "Nested");

    reset();
    handler.GetAdvGrpMembers(connection(), top.dn(), CN, list("user"), properties(), null, false, listener, errors);
    listener.assertColumn("cn", "Ann", "Bob");

    for (int rows = 0; rows < 5; rows++) {
      reset();
      handler.GetAdvGrpMembers(
          connection(), top.dn(), CN, CLASSES, properties(), null, false, listener.stopAfter(rows), errors);
      assertEquals(rows, listener.rows().size());
    }
  }

  /** The trust account of the partner forest has Domain Users as its primary group, and is no member. */
  @Test
  void primaryGroupMembersLeaveOutTheTrustAccount() {
    AdObject users = DC1.wellKnown("Domain Users");
    assertEquals(users.rid(), DC1.object("CN=PARTNER$,CN=Users," + DC1.baseDn).number("primaryGroupID"));

    handler.GetAdvGrpMembers(connection(), users.dn(), CN, CLASSES, properties(), null, true, listener, errors);

    errors.assertNone();
    List<String> names = listener.column("cn");
    assertTrue(names.contains("Administrator"), names::toString);
    assertFalse(names.contains("PARTNER$"), names::toString);
  }

  @Test
  void listsTheCriteriaThatEachMemberMeets() {
    ArrayList<String> codes = list("1", "2", "3", "4", "5", "6", "07", "8", "9", "10", "11", "12", "13", "x", "");
    handler.GetAdvGrpMembers(connection(), mixed.dn(), CN,
        list("user", "contact", "group", "computer", "inetOrgPerson"), properties("CRITERIAS", codes), null, true,
        listener, errors);

    Map<String, String> met = Map.of("Admin", "1 2 3 4", "Contact", "2 5 12", "Secure", "6 07", "Mail", "8", "Server",
        "10 11", "Desk", "9", "Bare", "9", "Person", "");
    met.forEach(
        (name,
            expected) -> assertEquals(expected, String.join(" ", values(listener.row("cn", name), "CRITERIAS")), name));
    assertHolds(
        listener.row("cn", "Admin").keySet(), "cn", "HEIRARCHY", "MEMBER_VIA_GROUP", "MEETS_ZUL_FILTER", "CRITERIAS");
  }

  @Test
  void criteriaDropAndMarkMembersOfTheirOwnClass() {
    Properties criteria = properties("EXCLUDE", properties("group", list("7"), "computer", list("1", "9")), "INCLUDE",
        properties("user", list("5", "3"), "group", list("6")), "CRITERIAS", list());
    handler.GetAdvGrpMembers(connection(), mixed.dn(), CN, CLASSES, criteria, null, true, listener, errors);

    listener.assertColumn("cn", "Admin", "Contact", "Mail", "Server");
    assertEquals("Admin", value(listener.row("MEETS_ZUL_FILTER", "TRUE"), "cn"));
    assertNull(listener.row("cn", "Admin").get("CRITERIAS"));
  }

  @Test
  void rowsResolveReferencesAndPrimaryGroups() {
    AdObject boss = ou.contact("Boss", "mail", "boss@example.test");
    AdObject group = ou.group("Team").addMembers(ou.user("Eve", "altRecipient", boss, "manager", boss), nested);

    handler.GetAdvGrpMembers(connection(), group.dn(),
        list("CN", "memberOf", "member", "primaryGroupID", "altRecipient", "manager"), CLASSES, properties(), null,
        true, listener, errors);

    Properties eve = listener.row("cn", "Eve");
    assertEquals(List.of("Team", "Domain Users"), column((List<?>) eve.get("memberOf"), "cn"));
    assertEquals("Domain Users", value(eve, "primaryGroupID"));
    assertEquals("Boss", value(eve, "altRecipient"));
    assertEquals("Boss", value(eve, "manager"));
    assertEquals("boss@example.test", value(eve, "ForwardToMail"));
    assertHolds(column((List<?>) listener.row("cn", "Nested").get("member"), "cn"), "Bob", "Sales, East/1", "Pat");
  }

  @Test
  @Tag("linux")
  void readsAllRangesAndEachMemberOnce() {
    try (StrictFront front = StrictFront.start().valueLimit(3)) {
      handler.GetAdvGrpMembers(front.connection(), mixed.dn(), CN, CLASSES, properties("CRITERIAS", list("1", "4")),
          null, true, listener, errors);

      listener.assertColumn("cn", "Admin", "Contact", "Secure", "Mail", "Server", "Desk", "Bare");
      assertEquals(1, front.count(request -> request.dn().equals(sharedOu.child("Admin").dn())));

      reset();
      front.valueLimit(1);
      handler.GetAdvGrpMembers(front.connection(), mixed.dn(), list("memberOf"), list("user"),
          properties("CRITERIAS", list("3")), null, true, listener, errors);
      assertHolds(
          column((List<?>) listener.onlyRow().get("memberOf"), "cn"), "Administrators", "Mixed", "Domain Users");
      assertEquals("3", value(listener.onlyRow(), "CRITERIAS"));
    }
  }

  @Test
  void reportsObjectsBySidAndPassesOverBadOnes() {
    String ann = sharedOu.child("Ann").sid();
    handler.GetAdvGrpMembersCrossForest(connection(), list("no SID", "S-1-5-21-1-2-3-4", ann, nested.sid()), null,
        false, CN, list("user", "computer"), properties(), null, false, listener, errors);

    errors.assertNone();
    listener.assertColumn("cn", "Ann", "Bob", "Ann", "Pat");
    assertEquals(properties("cn", list("Ann"), "CROSS_FOREST_ROOT_SID", ann, "MEETS_ZUL_FILTER", "FALSE"),
        listener.rows().get(0));
    assertEquals(nested.sid(), listener.row("cn", "Pat").get("CROSS_FOREST_ROOT_SID"));

    reset();
    handler.GetAdvGrpMembersCrossForest(
        connection(), list(nested.sid()), DC1.host, false, CN, CLASSES, properties(), null, true, listener, errors);
    listener.assertColumn("cn", "Nested");
  }

  @Test
  void aMissingGroupIsReportedUnderItsName() {
    String missing = ou.child("Missing").dn();
    handler.GetAdvGrpMembers(connection(), missing, CN, CLASSES, properties(), null, false, listener, errors);

    assertEquals(missing, errors.assertOnly("SEVERE", "80072030", "tirn.reports.native.failure.object_not_found").name);
  }

  @Test
  void expandsEachDynamicListOnceAndBeforeItsOwnRow() {
    ou.user("Eve", "title", "outer");
    ou.user("Joe", "title", "inner");
    AdObject outer = dynamicList("All, a/b", ou, "(|(title=outer)(cn=Inner))");
    AdObject inner = dynamicList("Inner", ou, "(|(title=inner)(cn=All*))");
    ArrayList<String> classes = list("user", "msExchDynamicDistributionList");

    handler.GetQueryDLMembers(connection(), outer.dn(), CN, classes, properties(), false, listener, errors);

    listener.assertColumn("cn", "Eve", "Joe", "All, a/b", "Inner");
    assertTrue(listener.column("cn").indexOf("Joe") < listener.column("cn").indexOf("Inner"));
    String outerName = outer.dn().substring(3, outer.dn().indexOf("/")) + "\\2Fb";
    assertEquals(List.of(outerName, "Inner"), listener.row("cn", "Joe").get("HEIRARCHY"));
    assertEquals(inner.guid(), listener.row("cn", "Joe").get("MEMBER_VIA_GROUP"));
    assertEquals(List.of(outerName), listener.row("cn", "Inner").get("HEIRARCHY"));
    assertEquals(outer.guid(), listener.row("cn", "Inner").get("MEMBER_VIA_GROUP"));

    reset();
    handler.GetQueryDLMembersByDC(
        connection(), outer.dn(), DC1.host, true, CN, classes, properties(), true, listener, errors);
    listener.assertColumn("cn", "Eve", "Inner");
  }

  @Test
  void aDynamicListOnTheWholeDomainNeedsNoCatalog() {
    AdObject list = dynamicList("List", DC1.root(), "(sAMAccountName=" + ou.user("Eve").account() + ")");

    handler.GetQueryDLMembers(
        connection().with("GC_LIST", list()), list.dn(), CN, CLASSES, properties(), false, listener, errors);

    listener.assertColumn("cn", "Eve");
  }

  @Test
  void aDynamicListsMembersOfAnotherDomainAreLookedUpLeftOutOrNamed() {
    AdObject eve = ou.user("Eve");
    String list = dynamicList("List", ou, "(cn=Eve)").dn();
    // To a session on another naming context, the whole domain is another one.
    ConnectionSettings elsewhere = connection().with("DEFAULT_NAMING_CONTEXT", DC1.configurationDn);

    handler.GetQueryDLMembersByDC(elsewhere, list, DC1.host, false, CN, CLASSES, properties(), false, listener, errors);
    assertEquals(List.of(), listener.rows());
    handler.GetQueryDLMembersByDC(elsewhere, list, DC1.host, true, CN, CLASSES, properties(), false, listener, errors);
    assertEquals(properties("OTHER_DOMAIN_DN", eve.dn()), listener.onlyRow());

    reset();
    handler.GetQueryDLMembers(elsewhere, list, CN, CLASSES, properties(), false, listener, errors);
    handler.GetQueryDLMembers(
        elsewhere.with("GC_LIST", list()), list, CN, CLASSES, properties(), false, listener, errors);
    listener.assertColumn("cn", "Eve");
    errors.assertNone();
  }

  @Test
  void migrationRowsKeepTheirOwnPathAndParent() {
    AdObject inner = ou.group("Zoë 営業").addMembers(ou.user("Eve"));
    AdObject outer = ou.group("Outer").addMembers(inner, ou.contact("Joe"));
    inner.addMembers(outer);
    List<Properties> kept = new ArrayList<>();

    handler.GetBulkMigNestedMembers(connection(), list(ou.child("Missing").dn(), outer.dn()), CN, list("user", "group"),
        listener.onRow(kept::add), errors);

    errors.assertOnly("SEVERE", "80072030", "tirn.reports.native.failure.object_not_found");
    listener.assertColumn("cn", "Zoë 営業", "Eve", "Outer");
    assertEquals(
        properties("cn", list("Eve"), "PARENT_DN", inner.dn(), "HIERARCHY", list(outer.account(), inner.account())),
        row(kept, "cn", "Eve"));
    assertEquals(List.of(outer.account()), row(kept, "cn", "Zoë 営業").get("HIERARCHY"));
    log.assertContains("Infinite loop occurs in Recursion, so skipping iteration\t");
  }

  @Test
  void associationsLeaveOutTheListedUsers() {
    AdObject eve = ou.user("Eve");
    AdObject joe = ou.user("Joe");
    AdObject team = ou.group("Team").addMembers(eve, ou.group("Inner").addMembers(ou.user("Sue")));
    ou.child("Inner").addMembers(joe);
    handler.GetUserMemberOfAssociation(
        connection(), list(ou.child("Missing").dn(), eve.dn(), joe.dn()), CN, CLASSES, listener, errors);

    errors.assertNone();
    assertEquals(List.of("Team", "Inner", "Sue", "Inner", "Sue"), listener.column("cn"));
    assertEquals(properties("cn", list("Team"), "PARENT_DN", eve.dn(), "HIERARCHY", list(eve.account())),
        listener.rows().get(0));
    assertEquals(List.of(eve.account(), team.account()), listener.rows().get(1).get("HIERARCHY"));
  }

  /** Every group of the domain with a well-known RID or a builtin SID, and no other, is left out. */
  @Test
  void associationsLeaveOutEachWellKnownGroup() {
    AdObject eve = ou.user("Eve").setPrimaryGroup(ou.group("Own"));
    ou.group("Team").addMembers(eve);
    String domain = DC1.wellKnown("Domain Users").sid().replaceFirst("-513$", "-");
    StringBuilder filter = new StringBuilder("(|");
    for (int rid : new int[] {512, 513, 514, 515, 516, 517, 518, 519, 520, 525, 553}) {
      filter.append("(objectSid=").append(domain).append(rid).append(')');
    }
    for (int rid = 544; rid <= 561; rid++) {
      if (rid != 553)
        filter.append("(objectSid=S-1-5-32-").append(rid).append(')');
    }
    List<AdObject> wellKnown = DC1.root().find(filter.append(')').toString());
    assertTrue(wellKnown.size() > 20, wellKnown::toString);

    // Domain Users became an ordinary membership when Eve's primary group changed.
    wellKnown.removeIf(group -> group.sid().endsWith("-513"));
    wellKnown.forEach(group -> group.addMembers(eve));
    try {
      handler.GetUserMemberOfAssociation(connection(), list(eve.dn()), CN, CLASSES, listener, errors);
    } finally {
      wellKnown.forEach(group -> group.remove("member", eve.dn()));
    }

    errors.assertNone();
    listener.assertColumn("cn", "Team");
  }

  private AdObject dynamicList(String name, AdObject base, String filter) {
    return ou.create(
        "msExchDynamicDistributionList", name, "msExchDynamicDLBaseDN", base, "msExchDynamicDLFilter", filter);
  }
}
