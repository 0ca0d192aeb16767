package natives.grouppolicy;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNull;
import static support.Values.list;
import static support.Values.properties;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.Properties;
import java.util.stream.Collectors;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import support.AdObject;
import support.Machine;
import support.TestDomain;

class RegSettingsTest extends GpoFixtures {
  private static final int UNDECIDED = -1, ENABLED = 1, DISABLED = 2, NOT_CONFIGURED = 3;
  private static final int SZ = 1, EXPAND_SZ = 2, BINARY = 3, DWORD = 4, MULTI_SZ = 7, QWORD = 11;
  private static final int SWITCH = 1, TEXT = 2, COMBO_BOX = 3, CHECK_BOX = 5, TEXT_AREA = 8, NUMBER = 9;
  private static final String KEY = "Software\\Policies\\Büro";
  private static final String REGISTRY_EXTENSION = "{35378EAC-683F-11D2-A89A-00C04FBBCFA2}";

  private AdObject gpo;

  /** A setting in the forms that both the writing and the reading natives take. */
  private final class Setting {
    final ArrayList<String> keys = list();
    final ArrayList<String> listKeys = list();
    final Properties components = properties();
    final Properties lists = properties();
    final Properties checkBoxes = properties();
    final Properties comboBoxes = properties();

    /** Enabled under its name and disabled under "**del." and its name, unless the pairs say otherwise. */
    Setting with(String name, int kind, int type, Object value, Object... pairs) {
      Properties component = properties("compId", kind, "valueType", 2, "keyPath", KEY, "enabledValName", name,
          "enabledDataType", type, "enabledValue", value, "disabledValName", "**del." + name, "disabledDataType", SZ,
          "disabledValue", " ", "isDisabledValOnly", false, "checkBoxSettingState", true);
      component.putAll(properties(pairs));
      keys.add(name);
      components.put(name, component);
      return this;
    }

    /** One number, which is 1 or 0. */
    Setting withFlag(String name, int kind, Object... pairs) {
      with(name, kind, DWORD, "1", "valueType", 1, "disabledValName", name.toUpperCase(), "disabledDataType", DWORD,
          "disabledValue", "0");
      component(name).putAll(properties(pairs));
      return this;
    }

    Setting withList(Properties... items) {
      listKeys.add("list");
      lists.put("list", properties("keyPath", KEY + "\\List", "items", list(items)));
      return this;
    }

    Properties component(String name) {
      return (Properties) components.get(name);
    }

    Setting write(int state) {
      return write(state, true);
    }

    Setting write(int state, boolean isMachine) {
      ArrayList<Object> ordered = keys.stream().map(components::get).collect(Collectors.toCollection(ArrayList::new));
      assertEquals(properties(),
          groupPolicy.UpdateGpoRegSetting(
              connection(), gpo.dn(), ordered, new ArrayList<>(lists.values()), state, isMachine, errors));
      return this;
    }

    /** The components serve as the value map too. */
    int read() {
      keys.forEach(key -> component(key).remove("curVal"));
      return groupPolicy.GetRegSettingDetails(
          connection(), gpo.dn(), true, components, lists, components, checkBoxes, comboBoxes, keys, listKeys, errors);
    }

    Object current(String name) {
      assertEquals(ENABLED, read(), name);
      return ((Properties) components.getOrDefault(name, lists.get(name))).get("curVal");
    }

    Properties entry(Object id) {
      return properties("regId", id, "allRegSettingKeys", keys, "allRegSettingProps", components,
          "allRegSettingDynaValKeys", listKeys, "allRegSettingDynaValProps", lists);
    }
  }

  @BeforeEach
  void makeGpo() {
    gpo = engineGpo(unique("Settings"));
  }

  @Test
  void takesEachKindThroughItsStatesAndKeepsOtherSettings() throws IOException {
    new Setting().with("c", TEXT, SZ, "stays", "keyPath", "Software\\Other").write(ENABLED);
    byte[] before = Files.readAllBytes(policyFile());
    Object[][] cases = {
        {new Setting().withFlag("c", SWITCH), null},
        {new Setting().with("c", TEXT, EXPAND_SZ, "%TEMP%\\東京"), "%TEMP%\\東京"},
        {new Setting().with("c", COMBO_BOX, DWORD, "7"), "7"},
        {new Setting().with("c", 4, SZ, "choice"), "choice"},
        {new Setting().withFlag("c", CHECK_BOX), "true"},
        {new Setting().with("c", CHECK_BOX, SZ, "on"), "true"},
        {new Setting().with("c", 6, SZ, ""), ""},
        {new Setting().with("c", TEXT_AREA, MULTI_SZ, list("a", "bc"), "noOfChars", 3), list("a", "bc")},
        {new Setting().with("c", TEXT_AREA, MULTI_SZ, "not read", "noOfChars", 2), list()},
        {new Setting().with("c", NUMBER, DWORD, "4294967296"), "4294967295"},
        {new Setting().with("c", 10, QWORD, "18446744073709551615", "valueType", 0), null},
    };
    for (Object[] each : cases) {
      Setting setting = (Setting) each[0];
      String label = setting.components.toString();
      assertEquals(each[1], setting.write(ENABLED).current("c"), label);
      boolean hidesDisabledName = setting.component("c").get("valueType").equals(0);
      assertEquals(hidesDisabledName ? NOT_CONFIGURED : DISABLED, setting.write(DISABLED).read(), label);
      assertNull(setting.component("c").get("curVal"), label);
      assertEquals(NOT_CONFIGURED, setting.write(NOT_CONFIGURED).read(), label);
      assertArrayEquals(before, Files.readAllBytes(policyFile()), label);
    }
    errors.assertNone();
  }

  @Test
  void savesWhatSambaReadsAndCountsEachSectionsVersion() throws IOException {
    String early = "[{00000000-0000-0000-0000-000000000000}{BEE07A6A-EC9F-4659-B8C9-0B1937907C83}]";
    String late = "[{827D319E-6EAC-11D2-A4EA-00C04F79F83A}{803E14A0-B4FB-11D0-A0D0-00A0C90F574B}]";
    gpo.set("gPCMachineExtensionNames", early + late);

    Setting setting =
        new Setting()
            .with("unknown", 7, SZ, "x")
            .with("binary", TEXT, BINARY, "00")
            .with("text", TEXT, SZ, "é")
            .with("skipped", TEXT, SZ, "x", "isDisabledValOnly", true)
            .with("unchecked", CHECK_BOX, SZ, "x", "checkBoxSettingState", false, "isValidDisabledValName", "FALSE")
            .with("big", NUMBER, QWORD, "18446744073709551615")
            .withFlag("flag", SWITCH)
            .withList(item("1", "one"));
    setting.write(ENABLED).write(ENABLED).write(DISABLED, false);

    errors.assertNone();
    assertEquals(
        List.of(KEY + ";text;1;é", KEY + ";big;11;18446744073709551615", KEY + ";flag;4;1", KEY + "\\List;1;1;one"),
        recordsAsSambaReadsThem());
    assertEquals(0x10002, gpo.number("versionNumber"));
    assertEquals("[General]\r\nVersion=65538\r\n", Files.readString(fileOf(gpo, "GPT.INI")));
    assertEquals(early + "[" + REGISTRY_EXTENSION + "{D02B1F72-3407-48AE-BA88-E8213C6761F1}]" + late,
        gpo.get("gPCMachineExtensionNames"));
    assertEquals(
        "[" + REGISTRY_EXTENSION + "{D02B1F73-3407-48AE-BA88-E8213C6761F1}]", gpo.get("gPCUserExtensionNames"));
  }

  @Test
  void replacesAListAsAWhole() {
    Properties marker = item("**delvals.", " ");
    new Setting().withList(item("old", "x")).write(ENABLED).current("list");
    Setting two = new Setting().withList(marker, item("b", "2"), item("a", "1"));
    assertEquals(list(item("b", "2"), item("a", "1")), two.write(ENABLED).current("list"));
    assertEquals(DISABLED, new Setting().withList(marker).write(DISABLED).read());
    assertEquals(NOT_CONFIGURED, new Setting().withList().write(ENABLED).read());
    two.write(NOT_CONFIGURED);
    assertEquals(List.of(), recordsAsSambaReadsThem());
    errors.assertNone();
  }

  @Test
  void readsACheckBoxFromItsSubValues() {
    String sub = KEY + "\\Sub";
    Setting setting = new Setting().with("c", CHECK_BOX, SZ, "on", "subValConfigExists", 1, "allKeyPaths", list(sub),
        "allKeyPathValNames", properties(sub, list("yes", "no")), "keyPaths", list(sub));
    Properties marks = properties("enabKeyPath", sub, "enabValName", "yes", "enabValue", "1", "disabKeyPath", sub,
        "disabValName", "no", "disabValue", "OFF");
    setting.checkBoxes.put("c", marks);
    Properties box = setting.component("c");

    box.put(
        "keyPathValNameDetails", properties(sub, list(properties("valName", "yes", "dataType", DWORD, "value", "1"))));
    assertEquals("true", setting.write(ENABLED).current("c"));

    box.put("checkBoxSettingState", false);
    box.put(
        "keyPathValNameDetails", properties(sub, list(properties("valName", "no", "dataType", SZ, "value", "off"))));
    assertEquals(DISABLED, setting.write(ENABLED).read());
    assertEquals("false", setting.with("later", TEXT, SZ, "decides").write(ENABLED).current("c"));
    marks.remove("enabKeyPath");
    assertEquals("false", setting.current("c"));
    marks.put("disabKeyPath", "Missing");
    assertEquals("true", setting.current("c"));

    setting.write(NOT_CONFIGURED);
    assertEquals(List.of(), recordsAsSambaReadsThem());
    errors.assertNone();
  }

  @Test
  void readsADeletedChoiceAsDisabledUnlessSomethingElseDecides() {
    Setting setting = new Setting().with("c", COMBO_BOX, DWORD, "none", "delItemValName", "**del.c");
    assertEquals(DISABLED, setting.write(ENABLED).read());
    setting.comboBoxes.put("c", setting.component("c"));
    assertEquals(DISABLED, setting.read());
    assertEquals("none", setting.withFlag("later", SWITCH).write(ENABLED).current("c"));
    errors.assertNone();
  }

  @Test
  void decidesTheStatesOfManySettings() {
    new Setting()
        .withFlag("on", SWITCH)
        .withFlag("odd", SWITCH, "enabledValue", "5")
        .with("text", TEXT, SZ, "YES")
        .with("lines", TEXT_AREA, MULTI_SZ, list("1"))
        .write(ENABLED);
    Object[][] cases = {
        {new Setting().withFlag("on", SWITCH), ENABLED},
        {new Setting().withFlag("odd", SWITCH).withFlag("on", SWITCH), NOT_CONFIGURED},
        {new Setting().withFlag("text", SWITCH, "enabledValue", "yes"), ENABLED},
        {new Setting().withFlag("lines", SWITCH), UNDECIDED},
        {new Setting().withFlag("lines", SWITCH).withFlag("on", SWITCH), ENABLED},
        {new Setting().withFlag("on", SWITCH, "isDisabledValOnly", true), UNDECIDED},
        {new Setting().withFlag("x", SWITCH, "keyPath", "Missing").withFlag("on", SWITCH), NOT_CONFIGURED},
    };
    ArrayList<Properties> entries = list();
    ArrayList<Properties> expected = list();
    Properties values = properties();
    for (Object[] each : cases) {
      expected.add(properties("regId", entries.size(), "state", each[1]));
      entries.add(((Setting) each[0]).entry(entries.size()));
      values.putAll(((Setting) each[0]).components);
    }

    assertEquals(expected, states(entries, values));
    errors.assertNone();
  }

  @Test
  void readsEachSettingInItsSectionAndTheUsersLast() {
    Setting setting = new Setting().with("c", TEXT, SZ, "text").write(ENABLED).write(DISABLED, false);
    assertEquals(properties("machine", ENABLED, "both", DISABLED), allDetails(setting));
    assertEquals("text", setting.component("c").get("curVal"));
  }

  @Test
  void reportsAMissingValueOfAnEnabledSettingAndStops() {
    Setting setting = new Setting().with("c", TEXT, SZ, "text").write(ENABLED).with("missing", TEXT, SZ, "").withList();
    assertEquals("text", setting.current("c"));
    errors.assertOnly("SEVERE", "2", "");
    assertFalse(((Properties) setting.lists.get("list")).containsKey("curVal"));
  }

  @Test
  void savesNothingAfterAFailure() throws IOException {
    Setting setting = new Setting().with("c", TEXT, SZ, "text").write(ENABLED);
    byte[] saved = Files.readAllBytes(policyFile());

    new Setting().with("c", TEXT, SZ, "new").with("n", NUMBER, DWORD, "-1").write(ENABLED);
    Machine.local().fail("registry.deleteValue", 5);
    setting.write(NOT_CONFIGURED);
    Machine.local().heal();
    assertArrayEquals(saved, Files.readAllBytes(policyFile()));

    byte[] damaged = Arrays.copyOf(saved, saved.length - 3);
    Files.write(policyFile(), damaged);
    assertEquals(UNDECIDED, setting.write(DISABLED).read());

    assertEquals(list("d", "5", "8007000d", "8007000d"), errors.codes());
    assertArrayEquals(damaged, Files.readAllBytes(policyFile()));
    assertEquals(1, gpo.number("versionNumber"));
  }

  @Test
  void touchesNothingWhenTheLogonFails() {
    Machine.local().clearJournal().fail("impersonation.logon", 1326);
    Setting setting = new Setting().with("c", TEXT, SZ, "text").write(ENABLED);

    assertEquals(UNDECIDED, setting.read());
    assertEquals(properties(), allDetails(setting));
    assertEquals(list(), states(list(setting.entry("id")), properties()));
    assertEquals(list("52e", "52e", "52e", "52e"), errors.codes());
    assertEquals(List.of(), Machine.local().identities("groupPolicy."));
  }

  private List<Properties> states(ArrayList<Properties> entries, Properties values) {
    ArrayList<Properties> rows = list();
    groupPolicy.GetRegSettingsState(connection(), gpo.dn(), true, entries, values, null, null, rows, errors);
    return rows;
  }

  private Properties allDetails(Setting setting) {
    return groupPolicy.GetAllRegSettingDetails(connection(), gpo.dn(), list("both"), list("machine", "both"),
        byId(setting.components), byId(setting.lists), byId(setting.components), byId(setting.checkBoxes),
        byId(setting.comboBoxes), byId(setting.keys), byId(setting.listKeys), errors);
  }

  private static Properties byId(Object item) {
    return properties("machine", item, "both", item);
  }

  private static Properties item(String name, String value) {
    return properties("valName", name, "value", value);
  }

  private Path policyFile() {
    return fileOf(gpo, "Machine/Registry.pol");
  }

  private List<String> recordsAsSambaReadsThem() {
    String script = "import sys; from samba.dcerpc import preg; from samba.ndr import ndr_unpack\n"
        + "for e in ndr_unpack(preg.file, open(sys.argv[1], 'rb').read()).entries:\n"
        + "  print(e.keyname, e.valuename, e.type, e.data, sep=';')";
    return TestDomain.run("/usr/bin/python3", "-Xutf8", "-c", script, policyFile().toString())
        .lines()
        .collect(Collectors.toList());
  }
}
