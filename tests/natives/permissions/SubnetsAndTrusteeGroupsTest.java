package natives.permissions;

import static org.junit.jupiter.api.Assertions.*;
import static support.Controller.DC1;
import static support.NtfsRows.STRANGER;
import static support.Values.*;

import java.util.List;
import java.util.Properties;
import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.Test;
import support.AdObject;
import support.NativeTest;

/** What the file-server reports read from the directory alone. */
@Tag("windows")
class SubnetsAndTrusteeGroupsTest extends NativeTest {
  @Test
  void listsSubnets() {
    AdObject subnet = DC1.object("CN=Subnets,CN=Sites," + DC1.configurationDn).create("subnet", "10.20.0.0/16");
    try {
      assertEquals(properties("SUBNET_NAME", "10.20.0.0/16", "DISTINGUISHED_NAME", subnet.dn(), "OBJECT_GUID",
                       subnet.guid(), "DOMAIN_NAME", "example.test"),
          row(handler.GetAllSubnets(connection(), errors), "SUBNET_NAME", "10.20.0.0/16"));
      errors.assertNone();
    } finally {
      subnet.delete();
    }

    Properties wrong = connection().with("CONFIGURATION_NAMING_CONTEXT", "CN=Missing," + DC1.baseDn);
    assertEquals(List.of(), handler.GetAllSubnets(wrong, errors));
    errors.assertOnly("SEVERE", "80072030", "tirn.reports.native.failure.authentication");
  }

  @Test
  void listsTheGroupsOfEachTrustee() {
    AdObject ann = ou.user("Ann");
    AdObject inner = ou.group("Inner").addMembers(ann);
    AdObject outer = ou.group("Outer").addMembers(inner);

    Properties groups = handler.GetMemberOfForTrustee(connection(), list(ann.sid(), inner.sid(), STRANGER), errors);

    errors.assertNone();
    assertHolds(
        values(groups, ann.sid()), inner.sid(), outer.sid(), DC1.wellKnown("Domain Users").sid(), "S-1-5-32-545");
    assertHolds(values(groups, inner.sid()), outer.sid());
    assertHolds(values(groups, STRANGER));
  }
}
