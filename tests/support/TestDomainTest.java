package support;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;
import static support.Values.assertHolds;

import java.io.IOException;
import java.net.ConnectException;
import java.net.InetSocketAddress;
import java.net.Socket;
import java.net.SocketTimeoutException;
import java.net.UnknownHostException;
import java.nio.file.Files;
import java.util.List;
import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.Test;

/** What other tests take for granted. If it did not hold, some of them would pass without checking anything. */
@Tag("slow")
class TestDomainTest extends DirectoryTest {
  @Test
  @Tag("windows")
  void fixturesKeepAwkwardNamesAndFollowTheirObjects() {
    String name = "Lee, Ann/\\*(é) 😀";
    AdObject user = ou.userWithPassword(name);
    AdObject tracked = user.byGuid();
    assertEquals(name, user.name());
    assertEquals(user, DC1.object("<SID=" + user.sid() + ">").current());
    assertHolds(ou.children(), user);
    assertTrue(user.canBind(AdObject.USER_PASSWORD));
    assertFalse(user.setPassword(unique("Cc3-new")).canBind(AdObject.USER_PASSWORD));

    AdObject moved = user.moveTo(ou.ou("Elsewhere").child("Ann"));
    assertFalse(user.exists());
    assertEquals(moved, tracked.current());
    moved.delete();
    assertFalse(tracked.exists());
    assertEquals("TRUE", tracked.get("isDeleted"));
  }

  @Test
  @Tag("windows")
  void schemaHasTheAttributesOfMailAndPasswordTools() {
    AdObject user = ou.user("Ann");
    assertEquals(0x200, user.number("userAccountControl"));
    byte[] descriptor = user.descriptor();
    for (AdObject object : List.of(user, ou.contact("Bob"), ou.group("Staff"), ou.computer("Desk"),
             ou.create("msExchDynamicDistributionList", "All", "msExchDynamicDLBaseDN", ou))) {
      object.set("authOrig", user, "msExchVersion", 1L << 40, "msRTCSIP-UserEnabled", true,
          "msExchMailboxSecurityDescriptor", descriptor);
      assertEquals(user.dn(), object.get("authOrig"));
      assertArrayEquals(descriptor, object.bytes("msExchMailboxSecurityDescriptor"));
    }
    ou.child("Desk").set("ms-Mcs-AdmPwd", "secret");
    assertHolds(ou.find("(&(ms-Mcs-AdmPwd=*)(msExchVersion>=999))"), ou.child("Desk"));
  }

  @Test
  void controllersReplicateOnlyWhenAsked() {
    AdObject user = ou.user("Ann").on(DC2);
    assertFalse(user.exists());
    DC2.replicateFrom(DC1);
    user.set("title", "Director");
    DC1.replicateFrom(DC2);
    assertEquals("Director", user.on(DC1).get("title"));
  }

  @Test
  void partnerUsersLogOnAndJoinGroups() {
    AdObject guest = PARTNER.root().ou(unique("Guests")).userWithPassword("Gus");
    int domainLocalSecurity = 0x80000004;
    AdObject group = ou.group("Visitors", "groupType", domainLocalSecurity).addMembers(guest);
    assertEquals("CN=" + guest.sid() + ",CN=ForeignSecurityPrincipals," + DC1.baseDn, group.get("member"));
    String token = TestDomain.run("ldbsearch", "-H", "ldap://" + DC1.host, "--use-kerberos=off",
        "-U" + guest.logonName() + "%" + AdObject.USER_PASSWORD, "-b", "", "-s", "base", "tokenGroups");
    assertTrue(token.contains(group.sid()), token);
  }

  @Test
  void sambaToolsAndFilesAreThoseOfTheFirstController() {
    AdObject user = ou.user("Ann");
    TestDomain.ldbmodify("dn: " + user + "\nchangetype: modify\nadd: sIDHistory\nsIDHistory: S-1-5-21-1-2-3-1000\n");
    assertEquals(1, user.allBytes("sIDHistory").size());
    assertTrue(Files.isDirectory(DC1.sysvol().resolve(DC1.dnsName + "/Policies")));
  }

  @Test
  void badHostsFailEachInItsOwnWay() {
    assertThrows(UnknownHostException.class, () -> readFrom(Hosts.UNKNOWN));
    assertThrows(ConnectException.class, () -> readFrom(Hosts.REFUSING));
    assertTrue(assertThrows(SocketTimeoutException.class, () -> readFrom(Hosts.SILENT)).toString().contains("onnect"));
    assertTrue(assertThrows(SocketTimeoutException.class, () -> readFrom(Hosts.mute())).toString().contains("Read"));
  }

  private static void readFrom(String host) throws IOException {
    try (Socket socket = new Socket()) {
      socket.connect(new InetSocketAddress(host, 389), 200);
      socket.setSoTimeout(200);
      socket.getInputStream().read();
    }
  }
}
