package natives.search;

import static org.junit.jupiter.api.Assertions.*;
import static support.Values.*;

import com.brimstaff.kol.vekt.common.server.model.DirectoryObject;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.Test;
import support.AdObject;
import support.NativeTest;
import support.StrictFront;

@Tag("windows")
class TreeBrowserTest extends NativeTest {
  private AdObject root;
  private AdObject full;

  @BeforeAll
  void makeTree() {
    root = sharedOu.ou("Sales, East/West");
    full = root.ou("Full, A/B");
    full.contact("Ann");
    full.contact("Bob");
    root.ou("Empty");
    root.create("volume", "Share", "uNCName", "\\\\files\\share");
  }

  /** Each child's name, with its class and flags. */
  private static Map<String, String> describe(DirectoryObject node) {
    Map<String, String> children = new TreeMap<>();
    for (Object value : node.getChildObjects().values()) {
      DirectoryObject child = (DirectoryObject) value;
      children.put(child.getName(),
          child.getObjectClass() + (child.isContainer() ? " container" : "") + (child.isLeaf() ? " leaf" : ""));
    }
    return children;
  }

  @Test
  void tellsWhichChildrenCanBeExpanded() {
    DirectoryObject node = handler.GetADObjects(connection(), root.dn(), false, null, false, errors);

    assertEquals(
        List.of(root.dn(), root.dn(), root.dn()), List.of(node.getGuid(), node.getName(), node.getRelativeName()));
    assertEquals(Map.of("Full, A/B", "organizationalUnit container", "Empty", "organizationalUnit container leaf",
                     "Share", "volume leaf"),
        describe(node));
    assertEquals(full.dn(), ((DirectoryObject) node.getChildObjects().get(full.guid())).getRelativeName());
    log.assertLacks("Error");
  }

  /** A container whose children could not be listed may still be expanded. */
  @Test
  @Tag("linux")
  void aChildThatCannotBeListedCountsAsExpandable() {
    try (StrictFront front = StrictFront.start()) {
      front.fail(1, request -> request.dn().equalsIgnoreCase(full.dn()) && !request.isBaseRead(), 51);
      DirectoryObject node = handler.GetADObjects(front.connection(), root.dn(), false, null, false, errors);

      assertTrue(front.faultsStruck());
      assertEquals("organizationalUnit container", describe(node).get("Full, A/B"));
      log.assertContains("Error in checkForChildObject and the error code is : 8007200e");
    }
  }

  @Test
  void takesAGuidAndFiltersByClass() {
    for (String guid : List.of(root.guid(), root.uuid().toString())) {
      DirectoryObject node = handler.GetADObjects(connection(), guid, true, list("volume", "group"), true, errors);

      assertEquals(
          List.of(guid, root.name(), root.dn()), List.of(node.getGuid(), node.getName(), node.getRelativeName()));
      assertEquals(Map.of("Share", "volume"), describe(node));
    }
  }

  @Test
  void givesTheDomainAndItsPolicies() {
    List<?> nodes = handler.GetADObjectsGPM(connection(), DC1.baseDn, errors);

    assertEquals("organizationalUnit container", describe((DirectoryObject) nodes.get(0)).get("Domain Controllers"));
    DirectoryObject policies = (DirectoryObject) nodes.get(1);
    assertEquals("Group Policy Objects", policies.getName());
    assertEquals(DC1.object("CN=Policies,CN=System," + DC1.baseDn).guid(), policies.getGuid());
    assertTrue(policies.isContainer() && policies.isLeaf());
  }

  @Test
  void whatCannotBeOpenedIsNull() {
    String missing = root.child("OU", "Missing").dn();
    assertNull(handler.GetADObjects(connection(), missing, false, list(), false, errors));
    assertEquals(list(null, null), handler.GetADObjectsGPM(connection(), missing, errors));
    errors.assertNone();
    assertNull(handler.GetADObjectsGPM(connection().controllers(), DC1.baseDn, errors));
  }
}
