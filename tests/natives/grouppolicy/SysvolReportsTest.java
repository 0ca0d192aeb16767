package natives.grouppolicy;

import static java.nio.charset.StandardCharsets.UTF_16LE;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static support.Values.list;
import static support.Values.properties;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.Test;
import support.AdObject;
import support.Hosts;
import support.Machine;

class SysvolReportsTest extends GpoFixtures {
  private static final String AUTHENTICATION = "tirn.reports.native.failure.authentication";

  private Machine controller;
  private AdObject gpo;

  @BeforeAll
  void makeGpo() {
    controller = Machine.of(DC1);
    gpo = sambaGpo("Files").set(
        "gPCUserExtensionNames", "[{42B5FAAE-6536-11D2-AE5A-0000F87571E3}{40B66650-4972-11D1-A7CA-0000F87571E3}]");
  }

  @Test
  void listsScriptCommands() throws IOException {
    write("User/Scripts/scripts.ini",
        "\uFEFF\r\n[Logoff]\r\n0CmdLine=bye.cmd\r\n[Logon]\r\n0CmdLine=grüß.cmd\r\n0Parameters=\r\n".getBytes(
            UTF_16LE));
    write("User/Scripts/psscripts.ini", "[Logon]\n0CmdLine=hello.ps1".getBytes(UTF_16LE));
    write("Machine/Scripts/psscripts.ini", "[Shutdown]\n0CmdLine=down.ps1".getBytes(UTF_16LE));
    ou.set("gPLink", link(gpo, 0));
    String without = gpo("No scripts").dn();

    groupPolicy.GetGPOsWithScript(connection(),
        list("distinguishedName", "LOGON", "logOff", "startUp", "shutDown", "gPCFileSysPath"), listener, errors);

    assertEquals(properties("distinguishedName", list(gpo.dn()), "GPOLinkedObjects", list(canonicalName(ou)), "logOn",
                     list("grüß.cmd\r", "hello.ps1"), "logOff", list("bye.cmd\r"), "startUp", list(), "shutDown",
                     list("down.ps1")),
        listener.row("distinguishedName", gpo.dn()));
    assertFalse(listener.column("distinguishedName").contains(without));
    assertEquals(List.of("example.test\\Administrator"), controller.identities("files."));
  }

  @Test
  void comparesVersionsOnEachControllerThatAnswers() throws IOException {
    int version = 40000 << 16 | 5;
    gpo.set("versionNumber", version);
    write("GPT.INI", ("[General]\r\nVersion=" + Integer.toUnsignedString(version + 1) + "\r\n").getBytes());
    AdObject bare = awkwardGpo("Bare");
    ArrayList<String> attributes = list("name", "UserVersionAd", "computerVersionAd", "userVersionSysvol",
        "computerVersionSysvol", "domainController", "versionNumber", "gPCFileSysPath");

    groupPolicy.GetGPOVersionComp(
        connection(), attributes, list(Hosts.REFUSING, DC1.host), list(gpo.dn(), bare.dn()), listener, errors);

    errors.assertOnly("SEVERE", "8007203a", AUTHENTICATION);
    listener.assertColumn("name", gpo.name(), bare.name());
    assertVersions(gpo, "40000", "5", "40000", "6");
    assertVersions(bare, "-1", "-1", "-1", "-1");

    reset();
    groupPolicy.GetGPOVersionComp(connection(), list("name"), list(DC1.host), list(), listener, errors);
    assertEquals(domain.find("(objectClass=groupPolicyContainer)").size(), listener.rows().size());
  }

  @Test
  void readsNothingWhenTheLogonFails() {
    Machine.local().fail("impersonation.logon", 1326);

    groupPolicy.GetGPOsWithScript(connection(), list("logOn"), listener, errors);
    groupPolicy.GetGPOVersionComp(connection(), list("userVersionSysvol"), list(DC1.host), list(), listener, errors);

    assertEquals(list("52e", "52e"), errors.codes());
    assertEquals(List.of(), listener.rows());
    assertEquals(List.of(), controller.identities("files."));
  }

  private void assertVersions(AdObject object, String user, String computer, String userFile, String computerFile) {
    assertEquals(properties("name", list(object.name()), "domainController", list(DC1.host), "userVersionAd",
                     list(user), "computerVersionAd", list(computer), "userVersionSysvol", list(userFile),
                     "computerVersionSysvol", list(computerFile)),
        listener.row("name", object.name()));
  }

  private void write(String name, byte[] content) throws IOException {
    Path file = fileOf(gpo, name);
    Files.createDirectories(file.getParent());
    Files.write(file, content);
  }
}
