package natives.core;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNull;
import static org.junit.jupiter.api.Assertions.assertSame;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTimeoutPreemptively;
import static support.Controller.DC1;
import static support.Values.list;

import com.brimstaff.kol.vekt.common.server.NativeError;
import java.time.Duration;
import java.util.List;
import java.util.Properties;
import java.util.stream.Collectors;
import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.Test;
import support.AdObject;
import support.Hosts;
import support.NativeTest;

/** The choice of a controller, and the frame around every native. */
@Tag("windows")
@Tag("slow")
class SessionTest extends NativeTest {
  private static final String FAILURE = "tirn.common_authentication.native.failure.";
  private static final int CONNECT_LIMIT_SECONDS = 10;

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

  private void assertConnectsTo(String path, Properties connection) {
    reset();
    assertEquals(1, handler.CheckServerStatus(connection, errors));
    log.assertContains("serverDetails->ldapDCPath:  " + path);
    errors.assertNone();
  }
}
