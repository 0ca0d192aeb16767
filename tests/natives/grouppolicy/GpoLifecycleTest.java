package natives.grouppolicy;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertTrue;
import static support.Values.assertHolds;
import static support.Values.list;
import static support.Values.properties;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;
import java.util.Properties;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.Test;
import support.AdObject;
import support.Machine;
import support.StrictFront;

class GpoLifecycleTest extends GpoFixtures {
  private static final Path PROGRAM = Path.of("CreateGPO.exe");
  private static final int ACCESS_DENIED = 0x80070005;

  @AfterEach
  void removeProgram() throws IOException {
    Files.deleteIfExists(PROGRAM);
  }

  @Test
  void createsBothHalves() throws IOException {
    String name = unique("Büro (*) \\");
    AdObject gpo = engineGpo(name);

    assertEquals(name, gpo.get("displayName"));
    assertHolds(gpo.children(), gpo.child("Machine"), gpo.child("User"));
    assertEquals("[General]\r\nVersion=0\r\n", Files.readString(fileOf(gpo, "GPT.INI")));
    assertTrue(gpoTool("listall", "--debuglevel=0").contains(gpo.name()));
    assertTrue(gpoTool("show", gpo.name()).contains("\\\\example.test\\SysVol\\example.test\\Policies\\" + gpo.name()));
  }

  @Test
  @Tag("windows")
  void refusesANameThatIsTaken() {
    String name = unique("Büro (*) \\");
    gpo(name);
    assertEquals(properties("error", "Exists"), create(connection(), name));
    errors.assertNone();
  }

  @Test
  void leavesNothingBehindWhenCreationFails() {
    int gpos = domain.find("(objectClass=groupPolicyContainer)").size();
    Machine.of(DC1).fail("files.write", 112);
    assertEquals(properties(), create(connection(), unique("Disk full")));
    try (StrictFront front = StrictFront.start()) {
      front.fail(1, request -> request.filter().contains("displayName"), BUSY);
      assertEquals(properties(), create(front.connection(), unique("Unchecked")));
    }

    assertEquals(list("80070070", "8007200e"), errors.codes());
    assertEquals(gpos, domain.find("(objectClass=groupPolicyContainer)").size());
    log.assertLacks("separate process");
  }

  @Test
  void startsTheProgramWhenTheEngineIsRefused() throws IOException {
    String name = unique("Fallback");
    String dn = "CN=" + name + "," + policies(DC1);
    Machine.local().fail("groupPolicy.new", ACCESS_DENIED);
    Files.writeString(Path.of("gpo.ldif"),
        "dn: " + dn + "\nobjectClass: groupPolicyContainer\ngPCFileSysPath: none\ndisplayName: " + name + "\n");
    program("printf '%s\\n' \"$@\" >arguments; ldbadd -H /var/lib/samba/private/sam.ldb gpo.ldif >/dev/null");

    assertEquals(properties("ldapGpoDn", dn), create(connection(), name));
    assertEquals(List.of("CreateGPO.exe LDAP://dc1.example.test/" + DC1.baseDn + " \"for \\\"the\\\" program\\\\\"",
                     "example.test\\Administrator"),
        Files.readAllLines(Path.of("arguments")));

    program("exit 0");
    assertEquals(properties(), create(connection(), unique("Not made")));
    errors.assertNone();
    program("exit 17");
    assertEquals(properties(), create(connection(), unique("Failing")));
    removeProgram();
    assertEquals(properties(), create(connection(), unique("No program")));
    assertEquals(list("11", "2"), errors.codes());
  }

  @Test
  void deletesBothHalvesAndEveryLink() {
    AdObject gpo = engineGpo(unique("Doomed"));
    Path folder = fileOf(gpo, "");
    AdObject other = engineGpo(unique("Other"));
    ou.set("gPLink", link(other, 2) + link(gpo, 1));
    site.set("gPLink", link(gpo, 0) + link(other, 0));

    groupPolicy.DeleteGPO(connection(), gpo.dn(), errors);

    errors.assertNone();
    assertFalse(gpo.exists() || Files.exists(folder));
    assertEquals(List.of(link(other, 2), link(other, 0)), List.of(ou.get("gPLink"), site.get("gPLink")));
    assertEquals(List.of("example.test\\Administrator"), Machine.local().identities("groupPolicy.open"));
  }

  @Test
  void removesTheLinksThatWereFoundWhenTheSitesCannotBeSearched() {
    AdObject gpo = engineGpo(unique("Doomed"));
    ou.set("gPLink", link(gpo, 0));
    Machine.named(StrictFront.HOST).share("SYSVOL", DC1.sysvol());
    try (StrictFront front = StrictFront.start()) {
      front.fail(2, request -> request.filter().startsWith("(gPLink="), BUSY);
      groupPolicy.DeleteGPO(front.connection(), gpo.dn(), errors);
      assertTrue(front.faultsStruck());
    }
    errors.assertNone();
    assertEquals(" ", ou.get("gPLink"));
  }

  @Test
  void keepsGpoAndLinksWhenItMayNotDelete() {
    AdObject gpo = engineGpo(unique("Kept"));
    ou.set("gPLink", link(gpo, 0));

    groupPolicy.DeleteGPO(connection(), DELETED_GPO, errors);
    groupPolicy.DeleteGPO(connection().as(ou.userWithPassword("Ann")), gpo.dn(), errors);
    Machine.local().fail("impersonation.logon", 1326);
    groupPolicy.DeleteGPO(connection(), gpo.dn(), errors);

    assertEquals(list("80072030", "80070005", "52e"), errors.codes());
    assertTrue(gpo.exists() && Files.exists(fileOf(gpo, "GPT.INI")));
    assertEquals(link(gpo, 0), ou.get("gPLink"));
  }

  private Properties create(Properties connection, String displayName) {
    Properties result = new Properties();
    groupPolicy.CreateGPO(connection, "for \"the\" program\\", displayName, result, errors);
    return result;
  }

  private static void program(String script) throws IOException {
    // Samba's tools do not run under ASan.
    Files.writeString(PROGRAM, "#!/bin/sh\nunset LD_PRELOAD\n" + script + "\n");
    assertTrue(PROGRAM.toFile().setExecutable(true));
  }
}
