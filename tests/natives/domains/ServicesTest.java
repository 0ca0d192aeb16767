package natives.domains;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNull;
import static org.junit.jupiter.api.Assertions.assertTrue;
import static support.AdObject.USER_PASSWORD;

import java.util.List;
import java.util.Map;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import support.Machine;
import support.NativeTest;

/** Service control and the agent's installer, on simulated machines. */
class ServicesTest extends NativeTest {
  private static final String AGENT = "TIRNAgent";
  private static final String FOLDER = "C:\\Windows\\TIRNAgent";
  private static final String PROGRAM = FOLDER + "\\remotedesktop.exe";
  private static final String ADMIN = "PC1\\admin";
  private static final int START_PENDING = 2;
  private static final int STOP_PENDING = 3;
  private static final int RUNNING = 4;

  private Machine pc;

  @BeforeEach
  void makeMachines() {
    pc = Machine.create("pc1");
    Machine.create("localhost").file("C:\\Agent\\remotedesktop.exe", "new").file("C:\\Agent\\lib\\a.dll", "library");
  }

  private int install() {
    return handler.InstallAgent(
        "pc1", ADMIN, USER_PASSWORD, "C:\\Agent", pc.unc("C$", "Windows", AGENT), "C:\\Windows", errors);
  }

  private int uninstall() {
    return handler.UninstallAgent("pc1", ADMIN, USER_PASSWORD, pc.unc("C$", "Windows", AGENT));
  }

  private String state() {
    return pc.serviceInfo(AGENT).get("state");
  }

  @Test
  void aStartSucceedsOnlyWhenTheServiceRuns() {
    pc.service(AGENT, "steps", 3).service("Hangs", "afterStart", START_PENDING, "waitHint", 60_000);

    assertTrue(handler.StartService("pc1", AGENT));
    assertEquals("4", state());
    assertFalse(handler.StartService("pc1", "Hangs"));
    log.assertContains("StartService SUCCESS.", "  Current State: 2", "  Exit Code: 0", "  Wait Hint: 60000",
        "Agent Service on pc1(41d)", "Failed to Access Remote Desktop Service.");

    assertFalse(handler.StartService("nowhere", AGENT));
    assertFalse(handler.StartService(null, AGENT));
    assertFalse(handler.StartService("pc1", null));
    log.assertContains("OpenSCManager Failed : 6ba", "OpenService Failed : 424", "Service Name NULL");
  }

  @Test
  void aStartWithCredentialsReplacesAnotherConnectionAndLeavesNone() {
    pc.service(AGENT).set("connection", "user", "someone else");

    assertTrue(handler.StartServiceWithAuthentication("pc1", AGENT, ADMIN, USER_PASSWORD));

    assertEquals(List.of(ADMIN), pc.identities("services."));
    assertEquals(List.of(ADMIN, ADMIN), pc.subjects("network.connect"));
    assertEquals(Map.of(), pc.get("connection"));
    log.assertLacks("Failed");
  }

  @Test
  void aStartGoesOnWithoutConnectionOrLogon() {
    Machine local = Machine.local().service(AGENT).fail("impersonation.logon", 1326);

    assertTrue(handler.StartServiceWithAuthentication(null, AGENT, ADMIN, null));
    assertEquals(List.of(""), local.identities("services."));
    log.assertContains("Logon User Error :52e", "failed with the result :1326", "Impersonation Failed 80070057");

    assertFalse(handler.StartServiceWithAuthentication(null, AGENT, null, USER_PASSWORD));
  }

  @Test
  void namesEveryOtherStartTypeDisabledAndComparesVersions() {
    Machine local = Machine.local().service("Driver", "startType", 0);
    assertEquals("disabled", handler.GetServiceStartupType("Driver", null));
    local.fail("services.readConfiguration", 5);
    assertNull(handler.GetServiceStartupType("Driver", null));

    assertTrue(handler.IsWin8orLater());
    local.set("settings", "majorVersion", 6, "minorVersion", 2);
    assertTrue(handler.IsWin8orLater());
    local.set("settings", "minorVersion", 1);
    assertFalse(handler.IsWin8orLater());
  }

  @Test
  void installsStartsAndRemovesTheAgent() {
    assertEquals(0, install());

    errors.assertNone();
    assertEquals("library", pc.text(FOLDER + "\\lib\\a.dll"));
    assertEquals(Map.of("name", AGENT, "displayName", AGENT, "commandLine", "\"" + PROGRAM + "\" -s", "type", "272",
                     "startType", "3", "account", "LocalSystem"),
        pc.serviceInfo(AGENT));
    assertEquals(List.of(ADMIN), pc.identities(""));
    assertTrue(handler.StartService("pc1", AGENT));

    assertEquals(0, uninstall());
    assertEquals(Map.of(), pc.serviceInfo(AGENT));
    assertFalse(pc.exists(FOLDER));
    log.assertContains("Successfully Created TIRNAgent Service on pc1", "'pc1' has been Installed",
        "Successfuly stopped", "Successfully Deleted", "'pc1' has been Removed");
  }

  @Test
  void anExistingAgentIsStoppedAndOverwritten() {
    pc.service(AGENT, "state", RUNNING, "commandLine", "old").file(PROGRAM, "old");

    assertEquals(0, install());

    assertEquals("1", state());
    assertEquals("new", pc.text(PROGRAM));
    assertEquals("old", pc.serviceInfo(AGENT).get("commandLine"));
    log.assertLacks("Successfully Created TIRNAgent");
  }

  @Test
  void anAgentThatDoesNotStopEndsAnInstallationButNotARemoval() {
    pc.service(AGENT, "state", RUNNING, "afterStop", STOP_PENDING).file(PROGRAM, "old");

    assertEquals(1460, install());
    assertEquals("old", pc.text(PROGRAM));
    log.assertContains("Failed to stop the TIRNAgent Service on Remote Desktop pc1(5b4)", "FromID:(1460)(5b4)");

    assertEquals(0, uninstall());
    assertEquals("1", pc.serviceInfo(AGENT).get("markedForDelete"));
    assertFalse(pc.exists(FOLDER));
  }

  @Test
  void aFailedCopyIsReportedAndTheServiceRegistered() {
    pc.fail("files.makeFolder", FOLDER, 112);

    assertEquals(0, install());

    errors.assertOnly("SEVERE", "70");
    assertEquals(AGENT, pc.serviceInfo(AGENT).get("name"));

    pc.fail("services.open", 1072).fail("services.create", 1072);
    assertEquals(1072, install());
    log.assertContains("Failed to Create TIRNAgent Service on pc1(430)");
  }

  @Test
  void aRefusalLeavesTheMachineAsItWas() {
    Machine.local().fail("impersonation.logon", 1326);
    pc.service(AGENT).file(PROGRAM, "old").fail("services.connect", 5);
    assertEquals(5, install());
    assertEquals(5, uninstall());
    pc.heal().fail("services.delete", 5);
    assertEquals(5, uninstall());
    assertEquals(0x80070057, handler.InstallAgent(null, null, null, "C:\\Agent", FOLDER, "C:\\Windows", errors));
    assertEquals(0x80070057,
        handler.InstallAgent("pc1", null, null, "C:\\Agent", pc.unc("C$", "Windows", AGENT), "cmd\" /c \"", errors));
    assertEquals(0x80070057, handler.UninstallAgent("pc1", ADMIN, null, FOLDER));

    assertEquals("old", pc.text(PROGRAM));
    errors.assertNone();
  }

  @Test
  void withoutAServiceTheRemovalIsThatOfTheFolder() {
    pc.file(PROGRAM, "old").fail("files.removeFolder", 32);
    assertEquals(32, uninstall());
    pc.heal();
    assertEquals(0, uninstall());
    assertFalse(pc.exists(FOLDER));
  }
}
