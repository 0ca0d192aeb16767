package natives.core;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNull;
import static org.junit.jupiter.api.Assertions.assertSame;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTimeoutPreemptively;
import static org.junit.jupiter.api.Assertions.assertTrue;
import static support.Controller.DC1;
import static support.Values.list;

import com.brimstaff.kol.vekt.common.server.NativeError;
import java.time.Duration;
import java.util.Collections;
import java.util.List;
import java.util.Properties;
import java.util.stream.Collectors;
import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.Test;
import support.AdObject;
import support.Hosts;
import support.LdapRequest;
import support.NativeTest;
import support.StrictFront;

/** The choice of a controller, and the frame around every native. */
@Tag("windows")
@Tag("slow")
class SessionTest extends NativeTest {
  private static final String FAILURE = "tirn.common_authentication.native.failure.";
  private static final int CONNECT_LIMIT_SECONDS = 10;
  /** No account has a longer name or password, and no domain a longer name. */
  static final int LONGEST_NAME_OR_PASSWORD = 256, LONGEST_DOMAIN = 255;
  /** Both sides of each bound, and where a security package once overran its buffer. */
  static final int[] LOGON_TEXT_LENGTHS = {255, 256, 257, 600, 1_500, 4_000, 32_767, 32_768, 70_000};

  @Test
  void aControllerThatIsDownPassesItsTurnOn() {
    Properties connection =
        connection().controllers(Hosts.UNKNOWN, Hosts.REFUSING, Hosts.SILENT, Hosts.mute(), DC1.host);

    // Two of them answer nothing, and each may take the connect limit.
    assertEquals(DC1.host,
        assertTimeoutPreemptively(
            Duration.ofSeconds(2 * CONNECT_LIMIT_SECONDS + 10), () -> handler.GetValidDcName(connection, errors)));
    assertEquals(4, log.containing("DC Not Operatinol check for Next").size());
    errors.assertNone();
  }

  @Test
  void aControllerThatAnswersOnlyInPartPassesItsTurnOn() {
    // One stops answering once it has bound, one never answers a bind, and one has a single place left in its queue of
    // connections.
    for (String host : List.of(Hosts.stalling(), Hosts.deafToBinds(), Hosts.crowded())) {
      Properties connection = connection().controllers(host, DC1.host);

      assertEquals(DC1.host,
          assertTimeoutPreemptively(
              Duration.ofSeconds(CONNECT_LIMIT_SECONDS + 10), () -> handler.GetValidDcName(connection, errors), host),
          host);
      assertEquals(1, log.containing("DC Not Operatinol check for Next").size(), host);
      errors.assertNone();
      reset();
    }
  }

  @Test
  @Tag("linux")
  void onlyTheChoiceOfAControllerIsHeldToTheConnectLimit() {
    try (StrictFront front = StrictFront.start()) {
      front.delay(1, request -> request.dn().equals(ou.dn()), Duration.ofSeconds(CONNECT_LIMIT_SECONDS + 2));

      assertEquals(
          list(ou.name()), handler.GetObjectProperties(front.connection(), ou.dn(), list("ou"), errors).get("ou"));
      assertTrue(front.faultsStruck());
      errors.assertNone();
    }
  }

  @Test
  void noControllerAnswers() {
    assertEquals(0, handler.CheckServerStatus(connection().controllers(), errors));
    errors.assertNone();

    assertNull(handler.GetValidDcName(connection().controllers(Hosts.REFUSING, Hosts.UNKNOWN), errors));
    assertNull(errors.assertOnly("SEVERE", "8007203a", FAILURE + "given_servers_not_opertional").text);
  }

  @Test
  void aRefusedPasswordEndsTheChoice() {
    for (String password : List.of("Not-the-password", "")) {
      Properties connection = connection().password(password).controllers(DC1.host, Hosts.REFUSING);

      assertEquals(new Properties(), handler.GetObjectProperties(connection, ou.dn(), list("ou"), errors));
      errors.assertOnly("SEVERE", "8007052e", FAILURE + "username_password.wrong");
      log.assertLacks(Hosts.REFUSING);
      reset();
    }
  }

  @Test
  void aNameDomainOrPasswordOfAnyLengthIsRefusedAsAWrongPassword() {
    List<String> wrongPassword = refusal(connection().password("Not-the-password"), "Not-the-password");
    List<String> wrongName = refusal(connection().with("USER_NAME", "nobody"), "nobody");
    List<String> wrongDomain = refusal(wrongDomain("NOWHERE"), "NOWHERE");
    for (int length : LOGON_TEXT_LENGTHS) {
      String text = "x".repeat(length);
      assertEquals(wrongPassword, refusal(connection().password(text), text), "a password of " + length);
      assertEquals(wrongName, refusal(connection().with("USER_NAME", text), text), "a name of " + length);
      assertEquals(wrongDomain, refusal(wrongDomain(text), text), "a domain of " + length);
    }
    // The longest password that takes the most bytes in UTF-8.
    String widest = "\u20ac".repeat(LONGEST_NAME_OR_PASSWORD);
    assertEquals(wrongPassword, refusal(connection().password(widest), widest));
    // The longest logon name that an account could have, and one longer.
    String unknown = "nobody@" + DC1.dnsName;
    List<String> wrongLogonName = refusal(connection().with("USER_NAME", unknown), unknown);
    for (String name : List.of("x".repeat(LONGEST_NAME_OR_PASSWORD) + "@"
                 + "y".repeat(LONGEST_DOMAIN),
             "x".repeat(LONGEST_NAME_OR_PASSWORD + 1) + "@" + DC1.dnsName)) {
      assertEquals(wrongLogonName, refusal(connection().with("USER_NAME", name), name), name.length() + " characters");
    }
  }

  @Test
  @Tag("linux")
  void aNameDomainOrPasswordThatNoAccountCouldHaveIsNeverSent() {
    try (StrictFront front = StrictFront.start()) {
      for (int length : LOGON_TEXT_LENGTHS) {
        String text = "x".repeat(length);
        front.reset();
        // Refused on the secure port, the choice tries the plain one, where the front does not listen.
        assertNull(handler.GetValidDcName(front.connection().password(text), errors));
        assertNull(handler.GetValidDcName(front.connection().with("USER_NAME", text), errors));
        assertNull(handler.GetValidDcName(
            front.connection().with("USER_DOMAIN_NAME", text).password("Not-the-password"), errors));
        int sent = (length <= LONGEST_NAME_OR_PASSWORD ? 2 : 0) + (length <= LONGEST_DOMAIN ? 1 : 0);
        assertEquals(sent, front.count(LdapRequest.Kind.BIND), "length " + length);
      }
    }
  }

  @Test
  void theLogonNameMayBeGivenWhole() {
    AdObject ann = ou.userWithPassword("Ann");
    Properties connection = connection()
                                .as(ann)
                                .with("USER_NAME", "ignored")
                                .with("IS_AUTHENTICATION_REQUIRED", "TRUE")
                                .with("USER_DISTINGUISHED_NAME", ann.account() + "@" + DC1.dnsName);

    assertEquals(1, handler.CheckServerStatus(connection, errors));
  }

  @Test
  @Tag("linux")
  void aProcessWithoutAnIdentityDoesNotBindAnonymously() {
    assertEquals(0, handler.CheckServerStatus(connection().without("IS_AUTHENTICATION_REQUIRED"), errors));
    assertEquals("SEVERE", errors.only().severity);
  }

  @Test
  @Tag("linux")
  void sslNeedsTheExactWordAndATrustedCertificate() {
    assertConnectsTo("LDAP://" + DC1.host + ":636/", connection().ssl());
    assertConnectsTo("LDAP://" + DC1.host + "/", connection().with("SSL", "TRUE"));
    assertConnectsTo("LDAP://" + Hosts.UNCERTIFIED + "/", connection().ssl().controllers(Hosts.UNCERTIFIED));
  }

  @Test
  void aBadArgumentBecomesAnErrorEntry() {
    ou.user("Ann");
    handler.GetUsers(null, ou.dn(), list("cn"), listener, errors);
    handler.GetUsers(connection().with("GC_LIST", "no list"), ou.dn(), list("cn"), listener, errors);
    handler.GetUsers(connection(), null, list("cn"), listener, errors);
    handler.GetUsers(connection(), ou.dn(), list("cn", 7), listener, errors);
    handler.GetUsers(connection(), ou.dn(), list("cn"), null, errors);
    handler.GetUsers(connection(), null, list("cn"), listener, (NativeError) null);

    assertEquals(List.of("80070057", "80070057", "80070057", "80070057", "80070057"), errors.codes());
    List<String> refusals = List.of("connection is null", "connection: GC_LIST is not an ArrayList",
        "container is null", "attributes, element 1 is not a String", "listener is null");
    assertEquals(refusals, errors.getEntries().stream().map(entry -> entry.detail).collect(Collectors.toList()));
    // Named by the domain once the connection has been read, and with the system's text for the code.
    assertEquals(List.of("", "", "example.test", "example.test", "example.test"),
        errors.getEntries().stream().map(entry -> entry.name).collect(Collectors.toList()));
    assertEquals(Collections.nCopies(5, List.of("SEVERE", "", errors.getEntries().get(0).text)),
        errors.getEntries()
            .stream()
            .map(entry -> List.of(entry.severity, entry.key, entry.text))
            .collect(Collectors.toList()));
    assertFalse(errors.getEntries().get(0).text.isEmpty());
    log.assertContains(refusals.stream().map(refusal -> "an argument was refused: " + refusal).toArray(String[] ::new));
    listener.assertColumn("cn");
  }

  @Test
  void aListenersExceptionEndsTheReportAndReachesTheCaller() {
    ou.user("Ann");
    ou.user("Bob");
    RuntimeException thrown = new IllegalStateException();

    assertSame(thrown,
        assertThrows(RuntimeException.class,
            () -> handler.GetUsers(connection(), ou.dn(), list("cn"), listener.throwing(thrown), errors)));
    errors.assertNone();
    assertEquals(1, handler.CheckServerStatus(connection(), errors));
  }

  @Test
  void aListenerMayCallANative() {
    ou.user("Ann");
    ou.user("Bob");
    listener.onRow(row -> assertEquals(1, handler.CheckServerStatus(connection(), errors)));

    handler.GetUsers(connection(), ou.dn(), list("cn"), listener, errors);
    listener.assertColumn("cn", "Ann", "Bob");
  }

  @Test
  void withoutTheClassTableANativeGivesItsFailureValue() {
    handler.CleanupClassIDs();
    try {
      assertEquals(0, handler.CheckServerStatus(connection(), errors));
      assertEquals(List.of(), handler.GetMoreMembers(connection(), "S-1-5-32-544", errors));
    } finally {
      handler.InitializeClassIDs();
    }
    assertEquals(1, handler.CheckServerStatus(connection(), errors));
  }

  /** The domain of an account is not checked by every controller, and so the password is wrong as well. */
  private static Properties wrongDomain(String domain) {
    return connection().with("USER_DOMAIN_NAME", domain).password("Not-the-password");
  }

  /** The log of a call that the domain refused, with the given text in its place; the error entry is checked. */
  private List<String> refusal(Properties connection, String text) {
    reset();
    assertNull(handler.GetValidDcName(connection, errors));
    assertNull(errors.assertOnly("SEVERE", "8007052e", FAILURE + "username_password.wrong").text);
    return log.lines().stream().map(line -> line.replace(text, "TEXT")).collect(Collectors.toList());
  }

  private void assertConnectsTo(String path, Properties connection) {
    reset();
    assertEquals(1, handler.CheckServerStatus(connection, errors));
    log.assertContains("serverDetails->ldapDCPath:  " + path);
    errors.assertNone();
  }
}
