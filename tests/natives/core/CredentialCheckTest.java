package natives.core;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNull;
import static org.junit.jupiter.api.Assertions.assertTrue;
import static support.AdObject.USER_PASSWORD;
import static support.Controller.DC1;

import java.util.List;
import java.util.stream.Collectors;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.Test;
import support.AdObject;
import support.Hosts;
import support.NativeTest;

@Tag("windows")
class CredentialCheckTest extends NativeTest {
  private String ann;
  private String disabled;

  @BeforeAll
  void makeAccounts() {
    ann = sharedOu.userWithPassword("Ann").account();
    disabled = sharedOu.userWithPassword("Bob").set("userAccountControl", 0x202).account();
  }

  @Test
  void theRightPasswordAuthenticates() {
    assertTrue(authenticate(ann, USER_PASSWORD));
    assertTrue(bind(DC1.host, ann, USER_PASSWORD, "TRUE"));
    log.assertLacks("LDAPs Binding String");
  }

  @Test
  void nothingElseDoes() {
    String[][] attempts = {{ann, "Not-the-password"}, {ann, ""}, {ann, USER_PASSWORD + "\0more"},
        {disabled, USER_PASSWORD}, {"nobody", USER_PASSWORD}, {"", ""}, {ann, null}};
    for (String[] attempt : attempts) {
      assertFalse(authenticate(attempt[0], attempt[1]), attempt[0]);
      assertFalse(bind(DC1.host, attempt[0], attempt[1], "false"), attempt[0]);
    }
    log.assertContains("LDAP Authentication Fails : 8007052e");
  }

  @Test
  void aNameDomainOrPasswordOfAnyLengthIsRefusedAsAWrongPassword() {
    List<String> wrongPassword = refusal(DC1.flatName, ann, "Not-the-password", "Not-the-password");
    List<String> wrongName = refusal(DC1.flatName, "nobody", USER_PASSWORD, "nobody");
    List<String> wrongDomain = refusal("NOWHERE", ann, "Not-the-password", "NOWHERE");
    log.assertContains("AcceptSecurityContext failed with 0x8009030C", "LDAP Authentication Fails : 8007052e");
    for (int length : SessionTest.LOGON_TEXT_LENGTHS) {
      String text = "x".repeat(length);
      assertEquals(wrongPassword, refusal(DC1.flatName, ann, text, text), "a password of " + length);
      assertEquals(wrongName, refusal(DC1.flatName, text, USER_PASSWORD, text), "a name of " + length);
      assertEquals(wrongDomain, refusal(text, ann, "Not-the-password", text), "a domain of " + length);
    }
    // The longest password that takes the most bytes in UTF-8.
    String widest = "\u20ac".repeat(SessionTest.LONGEST_NAME_OR_PASSWORD);
    assertEquals(wrongPassword, refusal(DC1.flatName, ann, widest, widest));
  }

  @Test
  void theLongestPasswordStillLogsOn() {
    String longest = "Cc3-".repeat(64);
    AdObject cy = ou.userWithPassword("Cy").setPassword(longest);
    assertTrue(authenticate(cy.account(), longest));
    assertEquals(DC1.host, handler.GetValidDcName(DC1.connection().as(cy).password(longest), errors));
    errors.assertNone();

    assertFalse(authenticate(cy.account(), longest + "C"));
    assertNull(handler.GetValidDcName(DC1.connection().as(cy).password(longest + "C"), errors));
  }

  @Test
  @Tag("linux")
  void aGoodLogonNeedsNoBindButAGuestsDoes() {
    assertTrue(authenticate(ann, USER_PASSWORD));
    log.assertContains("Logged in as the desired user", "SSPLogon Succeeds");
    log.assertLacks("AdsOpenObjectAuthentication");

    AdObject guest = DC1.wellKnown("Guest").setPassword(USER_PASSWORD).set("userAccountControl", 0x200);
    try {
      authenticate("Guest", USER_PASSWORD);
      log.assertContains("Logged in as Guest", "AdsOpenObjectAuthentication");
    } finally {
      guest.set("userAccountControl", 0x10222);
    }
  }

  @Test
  @Tag("linux")
  void aBadCertificateLeavesItToThePlainPort() {
    assertTrue(bind(DC1.host, ann, USER_PASSWORD, "true"));
    assertFalse(bind(DC1.host, ann, "", "true"));
    reset();

    assertTrue(bind(Hosts.UNCERTIFIED, ann, USER_PASSWORD, "true"));
    log.assertContains("Using LDAP Binding because of the problem with LDAP SSL certificate. ");
  }

  /** The log of a refused logon, with the given text in its place. */
  private List<String> refusal(String domain, String user, String password, String text) {
    reset();
    assertFalse(handler.AuthenticateUser(DC1.host, domain, user, password, "false", DC1.baseDn));
    assertFalse(handler.adsOpenObjectAuthenticate(DC1.host, domain, user, password, "false", DC1.baseDn));
    return log.lines().stream().map(line -> line.replace(text, "TEXT")).collect(Collectors.toList());
  }

  private static boolean authenticate(String user, String password) {
    return handler.AuthenticateUser(DC1.host, DC1.flatName, user, password, "false", DC1.baseDn);
  }

  private static boolean bind(String server, String user, String password, String ssl) {
    return handler.adsOpenObjectAuthenticate(server, DC1.flatName, user, password, ssl, DC1.baseDn);
  }
}
