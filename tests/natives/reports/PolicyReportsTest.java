package natives.reports;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static support.Controller.DC1;
import static support.Values.list;
import static support.Values.properties;
import static support.Values.row;

import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.Properties;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.Test;
import support.AdObject;
import support.Hosts;
import support.NativeTest;
import support.StrictFront;

@Tag("windows")
class PolicyReportsTest extends NativeTest {
  private static final long MINUTE = 600_000_000L, DAY = 24 * 60 * MINUTE, FOREVER = Long.MIN_VALUE;
  private static final List<String> SETTINGS = List.of("minPwdAge", "maxPwdAge", "minPwdLength", "pwdHistoryLength",
      "pwdProperties", "lockoutDuration", "lockOutObservationWindow", "lockoutThreshold");

  private final AdObject domain = DC1.root();
  private final List<Object> original = new ArrayList<>();

  @BeforeEach
  void rememberThePolicy() {
    original.clear();
    SETTINGS.forEach(name -> original.addAll(List.of(name, domain.get(name))));
  }

  @AfterEach
  void restoreThePolicy() {
    domain.set(original.toArray());
  }

  @Test
  void agesAreWholeDays() {
    domain.set("minPwdAge", -2 * DAY + 1, "maxPwdAge", -42 * DAY, "minPwdLength", 9, "pwdHistoryLength", 5,
        "pwdProperties", 17);

    assertForms(handler.GetPasswordPolicy(connection(), errors), handler.GetPasswordPolicyReport(connection(), errors),
        "minPwdAge", "1", "maxPwdAge", "42", "minPwdlength", "9", "pwdHistoryLength", "5", "pwdProperties", "17");
  }

  @Test
  void lockoutIntervalsAreTicks() {
    domain.set("lockoutDuration", -30 * MINUTE, "lockOutObservationWindow", -MINUTE, "lockoutThreshold", 7);

    assertForms(handler.GetAccountLockOutPolicy(connection(), errors),
        handler.GetAccountLockOutPolicyReport(connection(), errors), "lockoutDuration", "18000000000",
        "lockOutObservationWindow", "600000000", "lockoutThreshold", "7");
  }

  @Test
  void foreverIsZero() {
    domain.set("maxPwdAge", FOREVER, "lockoutDuration", FOREVER);

    assertEquals("0", handler.GetPasswordPolicy(connection(), errors).get("maxPwdAge"));
    assertEquals("0", handler.GetAccountLockOutPolicy(connection(), errors).get("lockoutDuration"));
  }

  @Test
  void passwordSettingsObjectsKeepTheirStoredValues() {
    AdObject strict =
        DC1.object("CN=Password Settings Container,CN=System," + DC1.baseDn)
            .create("msDS-PasswordSettings", unique("Strict"), "msDS-MaximumPasswordAge", -DAY,
                "msDS-MinimumPasswordAge", 0, "msDS-MinimumPasswordLength", 12, "msDS-PasswordHistoryLength", 3,
                "msDS-PasswordComplexityEnabled", "TRUE", "msDS-LockoutDuration", -MINUTE, "msDS-LockoutThreshold", 4,
                "msDS-PasswordSettingsPrecedence", 8, "msDS-LockoutObservationWindow", -MINUTE,
                "msDS-PasswordReversibleEncryptionEnabled", "FALSE");

    Properties found = row(handler.GetPasswordSettingObjects(connection(), errors), "name", strict.name());

    assertEquals(asLists("distinguishedName", strict.dn(), "name", strict.name(), "msDS-MaximumPasswordAge", "" + -DAY,
                     "msDS-MinimumPasswordAge", "0", "msDS-MinimumPasswordLength", "12", "msDS-PasswordHistoryLength",
                     "3", "msDS-PasswordComplexityEnabled", "1", "msDS-LockoutDuration", "" + -MINUTE,
                     "msDS-LockoutThreshold", "4", "msDS-PasswordSettingsPrecedence", "8"),
        found);
  }

  @Test
  @Tag("linux")
  void whatCannotBeReadIsLeftOutWithoutAnErrorEntry() {
    try (StrictFront front = StrictFront.start()) {
      front.fail(1, request -> request.attributes().contains("maxPwdAge"), 53);
      assertEquals(Map.of(), handler.GetPasswordPolicy(front.connection(), errors));

      front.fail(1, request -> request.filter().equals("(objectClass=Domain)"), 53);
      assertEquals(3, handler.GetAccountLockOutPolicy(front.connection(), errors).size());

      front.fail(1, request -> request.dn().startsWith("CN=Password Settings"), 53);
      assertEquals(List.of(), handler.GetPasswordSettingObjects(front.connection(), errors));
    }
    errors.assertNone();
    log.assertContains("error code -2147016651", "Failed in execute search", "error code: 80072035");
  }

  @Test
  void withoutAControllerTheResultsAreEmptyButNotNull() {
    Properties unreachable = connection().controllers(Hosts.REFUSING);
    assertEquals(Map.of(), handler.GetPasswordPolicy(unreachable, errors));
    assertEquals(Map.of(), handler.GetAccountLockOutPolicyReport(unreachable, errors));
    assertEquals(List.of(), handler.GetPasswordSettingObjects(unreachable, errors));
    assertEquals(List.of(), handler.GetOUs(unreachable, errors));
    assertEquals(List.of(), handler.GetMailBoxRights(unreachable, null, errors));
  }

  private void assertForms(Properties plain, Properties report, Object... pairs) {
    assertEquals(list(domain.guid()), plain.remove("objectGUID"));
    assertEquals(list(domain.guid()), report.remove("objectGUID"));
    assertEquals(properties(pairs), plain);
    assertEquals(asLists(pairs), report);
  }

  private static Properties asLists(Object... pairs) {
    Properties row = properties(pairs);
    row.replaceAll((key, value) -> list(value));
    return row;
  }
}
