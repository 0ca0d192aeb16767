package natives.reports;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static support.Controller.DC1;
import static support.TestDomain.unique;
import static support.Values.list;
import static support.Values.properties;

import java.time.Instant;
import java.util.ArrayList;
import java.util.Locale;
import java.util.Properties;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.Test;
import support.AdObject;
import support.Machine;

/** What ends with time: accounts, passwords and lockouts, under the domain's policy and under real settings objects. */
@Tag("windows")
class UserExpiryReportsTest extends UserListing {
  // Durations, in the directory's 100 ns.
  private static final long SECOND = 10_000_000;
  private static final long MINUTE = 60 * SECOND;
  private static final long DAY = 24 * 60 * MINUTE;
  private static final long NEVER = Long.MIN_VALUE;
  private static final long SECONDS_BEFORE_1970 = 11_644_473_600L;

  private static final ArrayList<String> NAMES = list("cn", "pwdLastSet", "userAccountControl", "msDS-ResultantPSO");

  private AdObject strict;
  private AdObject lax;

  /** Every password was set a moment ago. */
  @BeforeAll
  void hireTheCast() {
    sharedOu.userWithPassword("Plain");
    sharedOu.userWithPassword("Flagged", "userAccountControl", 0x10200);
    sharedOu.user("New");
    strict = policyFor(sharedOu.userWithPassword("Strict"));
    lax = policyFor(sharedOu.ou("Branch").userWithPassword("Lax"));
    policyFor(sharedOu.userWithPassword("Unlisted"));
  }

  @Test
  void accountsExpireAtAnyDateOrNever() {
    ou.user("Zero", "accountExpires", 0);
    ou.user("Largest", "accountExpires", Long.MAX_VALUE);
    ou.user("Past", "accountExpires", ticks(Instant.now()) - MINUTE);
    ou.user("Soon", "accountExpires", ticks(Instant.now()) + 10 * MINUTE);
    ou.user("Far", "accountExpires", ticks(Instant.parse("2100-01-01T00:00:00Z")));

    handler.GetAccountExpiredUsers(connection(), ou.dn(), list("cn"), listener, errors);
    assertListed("Past");
    handler.GetAccountNeverExpiredUsers(connection(), ou.dn(), list("cn"), listener, errors);
    assertListed("Zero", "Largest");
  }

  @Test
  void javasTimesCountInWholeSeconds() {
    ou.userWithPassword("Flagged", "userAccountControl", 0x10200);
    ou.user("New");
    long lastSet = ou.userWithPassword("Ann").number("pwdLastSet");
    long before = instant(lastSet - 1).toEpochMilli() + 999;
    long after = before + 1;
    long year2100 = Instant.parse("2100-01-01T00:00:00Z").toEpochMilli();

    handler.GetSoonToPasswordExpireUsers(connection(), ou.dn(), before, after, list("cn"), listener, errors);
    assertListed("Ann");
    handler.GetSoonToPasswordExpireUsers(connection(), ou.dn(), 0, before, list("cn"), listener, errors);
    assertListed();
    handler.GetSoonToPasswordExpireUsers(connection(), ou.dn(), after, year2100, list("cn"), listener, errors);
    assertListed();
    handler.GetPasswordExpiredUsers(connection(), ou.dn(), before, list("cn"), listener, errors);
    assertListed();
    handler.GetPasswordExpiredUsers(connection(), ou.dn(), year2100, list("cn"), listener, errors);
    assertListed("Ann");
  }

  @Test
  void eachPasswordAgesByItsOwnPolicy() {
    assertExpired(ages(-1, NEVER), 30 * DAY, "Strict");
    assertExpired(ages(-DAY, -1), 1, "Lax", "Plain");
    assertExpired(ages(-DAY, NEVER), 0);

    assertExpiringInAWeek(ages(-DAY, NEVER), 30 * DAY, "Strict");
    assertExpiringInAWeek(ages(-1, -8 * DAY), 6 * DAY, "Plain");
    assertExpiringInAWeek(ages(-DAY, -DAY), 0, "Strict", "Lax");
  }

  @Test
  void countsJudgeEveryRowOfJavasFilterInItsScope() {
    String dn = sharedOu.dn();
    String users = "(objectClass=user)";
    assertEquals(5, handler.GetPasswordExpiredCountForW2K8(connection(), dn, false, ages(-1, -1), 1, users, errors));
    assertEquals(4, handler.GetPasswordExpiredCountForW2K8(connection(), dn, true, ages(-1, -1), 1, users, errors));
    assertEquals(1,
        handler.GetSoonToPasswordExpireCountForW2K8(
            connection(), dn, true, ages(-DAY, -DAY), 30 * DAY, 7 * DAY, users, errors));
    errors.assertNone();
  }

  @Test
  void aCountOfAMissingContainerIsNoTrueZero() {
    assertEquals(0, handler.GetPasswordExpiredCountForW2K8(connection(), nowhere(), true, list(), 1, "cn=*", errors));
    assertMissingContainerReported();
    assertEquals(
        0, handler.GetSoonToPasswordExpireCountForW2K8(connection(), nowhere(), true, list(), 1, 1, "cn=*", errors));
    assertMissingContainerReported();
    assertEquals(0, handler.GetPwdNeverExpireCountForW2K8(connection(), nowhere(), true, list(), 0, errors));
    assertMissingContainerReported();
  }

  @Test
  void passwordsNeverExpireByFlagPolicyOrDomainRule() {
    String dn = sharedOu.dn();
    ArrayList<String> unending = list(lax.dn().toUpperCase(Locale.ROOT));

    handler.GetPwdNeverExpireUsersForW2K8(connection(), dn, NAMES, unending, 1, listener, errors);
    assertListed("Flagged", "Lax");
    handler.GetPwdNeverExpireUsersForW2K8(connection(), dn, NAMES, unending, 0, listener, errors);
    assertListed("Flagged", "Lax", "Plain");
    ArrayList<String> withoutLastSet = list("cn", "userAccountControl", "msDS-ResultantPSO");
    handler.GetPwdNeverExpireUsersForW2K8(connection(), dn, withoutLastSet, unending, 0, listener, errors);
    assertListed("Flagged", "Lax", "Plain", "New");

    assertEquals(4, handler.GetPwdNeverExpireCountForW2K8(connection(), dn, false, unending, 0, errors));
    assertEquals(1, handler.GetPwdNeverExpireCountForW2K8(connection(), dn, true, unending, 1, errors));
  }

  @Test
  @Tag("linux")
  void aLockoutEndsByItsPolicyAndTheControllersClock() {
    AdObject locked = ou.userWithPassword("Locked");
    AdObject policy = policyFor(locked);
    ou.userWithPassword("Unlocked").set("lockoutTime", 0);
    assertFalse(locked.canBind("wrong"));
    assertFalse(locked.canBind(AdObject.USER_PASSWORD), "locked out");
    Machine.of(DC1).clock(instant(locked.number("lockoutTime") + 20 * MINUTE));

    assertLockedOut(list(lockout(policy, -30 * MINUTE)), MINUTE, "Locked");
    assertLockedOut(list(lockout(policy, -10 * MINUTE), lockout(policy, NEVER)), 0);
    assertLockedOut(list(lockout(policy, NEVER)), MINUTE, "Locked");
    assertLockedOut(list(lockout(strict, NEVER)), 0);

    policy.delete();
    assertLockedOut(list(), 30 * MINUTE, "Locked");
    assertLockedOut(list(), 10 * MINUTE);
    assertLockedOut(list(), 0, "Locked");
  }

  /** A lockout time whose low half is all ones stands for no time at all, however recent it reads. */
  @Test
  @Tag("linux")
  void aLockoutTimeOfAllOnesIsNoLockout() {
    long now = ticks(Instant.now());
    long allOnes = now | 0xFFFFFFFFL;
    ou.user("Marked").set("lockoutTime", allOnes);
    ou.user("Recent").set("lockoutTime", allOnes - 1);
    Machine.of(DC1).clock(instant(allOnes + MINUTE));

    assertLockedOut(list(), 30 * MINUTE, "Recent");
  }

  private void assertExpired(ArrayList<Properties> policies, long domainAge, Object... names) {
    handler.GetPasswordExpiredUsersForW2K8(connection(), sharedOu.dn(), NAMES, policies, domainAge, listener, errors);
    assertListed(names);
  }

  private void assertExpiringInAWeek(ArrayList<Properties> policies, long domainAge, Object... names) {
    handler.GetSoonToPasswordExpireUsersForW2K8(
        connection(), sharedOu.dn(), NAMES, policies, domainAge, 7 * DAY, listener, errors);
    assertListed(names);
  }

  private void assertLockedOut(ArrayList<Properties> policies, long domainDuration, Object... names) {
    ArrayList<String> attributes = list("cn", "lockoutTime", "msDS-ResultantPSO");
    handler.GetLockedOutAccounts(connection(), ou.dn(), attributes, policies, domainDuration, listener, errors);
    assertListed(names);
  }

  /** The reports take a policy's durations from Java, not from the object. */
  private ArrayList<Properties> ages(long ofStrict, long ofLax) {
    return list(properties("PSO_DIS_NAME", strict.dn().toLowerCase(Locale.ROOT), "MAX_PWD_AGE", "" + ofStrict),
        properties("PSO_DIS_NAME", lax.dn(), "MAX_PWD_AGE", "" + ofLax));
  }

  private static Properties lockout(AdObject policy, long duration) {
    return properties("PSO_DIS_NAME", policy.dn(), "LOCK_OUT_DURATION", "" + duration);
  }

  /** A settings object that locks the user out at the first wrong password. */
  private static AdObject policyFor(AdObject user) {
    return DC1.object("CN=Password Settings Container,CN=System," + DC1.baseDn)
        .create("msDS-PasswordSettings", unique("policy"), "msDS-PSOAppliesTo", user, "msDS-PasswordSettingsPrecedence",
            1, "msDS-PasswordReversibleEncryptionEnabled", false, "msDS-PasswordHistoryLength", 0,
            "msDS-PasswordComplexityEnabled", false, "msDS-MinimumPasswordLength", 0, "msDS-MinimumPasswordAge", 0,
            "msDS-MaximumPasswordAge", -30 * DAY, "msDS-LockoutThreshold", 1, "msDS-LockoutObservationWindow",
            -30 * MINUTE, "msDS-LockoutDuration", -30 * MINUTE);
  }

  private static long ticks(Instant time) {
    return (time.getEpochSecond() + SECONDS_BEFORE_1970) * SECOND;
  }

  /** Cut to the second. */
  private static Instant instant(long ticks) {
    return Instant.ofEpochSecond(ticks / SECOND - SECONDS_BEFORE_1970);
  }
}
