package natives.search;

import static org.junit.jupiter.api.Assertions.*;
import static support.DirectoryAce.*;
import static support.Values.*;

import java.util.List;
import java.util.Map;
import java.util.Properties;
import java.util.stream.Collectors;
import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.Test;
import support.AdObject;
import support.NativeTest;

@Tag("windows")
class SchemaReaderTest extends NativeTest {
  private static final AdObject USER = DC1.object("CN=User," + DC1.schemaDn);

  /** An LDAP display name comes twice: in lower case, and then as it is. */
  private static List<String> displayNames(Object rows, String key) {
    return ((List<?>) rows).stream().map(row -> values(row, key).get(1)).collect(Collectors.toList());
  }

  @Test
  void listsTheClasses() {
    List<?> classes = handler.GetSchemaObjects(connection(), errors);

    assertEquals(DC1.object(DC1.schemaDn).find("(objectClass=classSchema)").size(), classes.size());
    assertEquals(USER_CLASS, value(row(classes, "distinguishedName", USER.dn()), "schemaIDGUID"));
    assertEquals(List.of("organizationalunit", "organizationalUnit"),
        values(row(classes, "lDAPDisplayName", "organizationalUnit"), "lDAPDisplayName"));
  }

  @Test
  void readsTheDisplayNamesOfALocale() {
    Properties names = handler.GetDisplaySpecifiers(connection(), 1L << 32 | 1033, errors);

    assertEquals(List.of("user", "User"), names.get("user-display"));
    assertFalse(names.containsKey("default-display"), "it names no class");
    assertEquals(Map.of(), handler.GetDisplaySpecifiers(connection(), 0xABC, errors));
    log.assertContains("cn=abc,cn=DisplaySpecifiers,", "Bind Failed in path :");
    errors.assertNone();
  }

  @Test
  void listsExtendedRightsWithTheirPropertySets() {
    List<?> rights = handler.GetExtendedRights(connection(), USER_CLASS, errors);

    assertEquals(
        properties("cn", list("User-Force-Change-Password"), "rightsGUID", list(RESET_PASSWORD.toLowerCase()),
            "displayName", list("User Force Change Password"), "validAccesses", list("256"), "properties", list()),
        row(rights, "cn", "User-Force-Change-Password"));
    assertTrue(
        displayNames(row(rights, "cn", "User-Logon").get("properties"), "ldapDisplayName").contains("logonHours"));
    assertEquals(rights, handler.GetExtendedRights(connection(), USER_CLASS.replaceAll("[{}]", ""), errors));
  }

  @Test
  void aGuidCannotRewriteTheFilter() {
    for (String guid : List.of("*", "{*}", USER_CLASS + ")(cn=*")) {
      assertEquals(List.of(), handler.GetExtendedRights(connection(), guid, errors), guid);
    }
  }

  @Test
  void describesWhatMayBeGrantedOnAClass() {
    AdObject unit = DC1.object("CN=Organizational-Unit," + DC1.schemaDn);
    Properties permissions =
        handler.GetPermissions(connection(), unit.dn(), "bf967aa5-0de6-11d0-a285-00aa003049e2", errors);

    assertTrue(column((List<?>) permissions.get("extendedPermission"), "cn").contains("Generate-RSoP-Logging"));
    Properties attributes = (Properties) permissions.get("schemaPermission");
    for (String key : List.of("mayContain", "mustContain", "systemMayContain", "systemMustContain")) {
      assertEquals(sorted(unit.getAll(key)), sorted(displayNames(attributes.get(key), "ldapDisplayName")), key);
    }
    // One names the OU among its system superiors, the other among those that were added.
    assertTrue(displayNames(permissions.get("objectClasses"), "lDAPDisplayName")
            .containsAll(List.of("user", "msExchDynamicDistributionList")));
  }

  @Test
  void leavesOutWhatCannotBeRead() {
    Properties elsewhere = connection().with("CONFIGURATION_NAMING_CONTEXT", ou.dn());

    assertNull(handler.GetExtendedRights(elsewhere, USER_CLASS, errors));
    assertEquals(Map.of("schemaPermission", Map.of(), "objectClasses", List.of()),
        handler.GetPermissions(elsewhere, "CN=Missing," + DC1.schemaDn, USER_CLASS, errors));
    errors.assertNone();
    assertEquals(List.of(), handler.GetExtendedRights(connection().controllers(), USER_CLASS, errors));
  }
}
