package natives.grouppolicy;

import static java.nio.charset.StandardCharsets.UTF_16LE;
import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertNull;
import static org.junit.jupiter.api.Assertions.assertTrue;
import static support.Values.list;
import static support.Values.properties;

import java.time.Instant;
import java.util.ArrayList;
import java.util.List;
import java.util.Properties;
import java.util.Random;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.Test;
import support.Machine;
import support.NativeTest;

class PickersTest extends NativeTest {
  private static final String HKLM = "HKEY_LOCAL_MACHINE";
  private static final String NATIVE_ERROR = "tirn.gpo_mgmt.security.native_error.";
  private static final String NOT_CONNECTED = NATIVE_ERROR + "unable_connect_registry";
  private static final String ACCESS_PATH = "tirn.reports.ntfs.native.failure.access_path";
  private static final String NOT_DELETED = "tirn.gpo_mgmt.preference.error.delete_remote_file_failed";
  private static final String NO_TIME = "tirn.gpo_mgmt.preference.error.remote_date_time_failed";

  private Machine server;

  @BeforeEach
  void makeServer() {
    server = Machine.create("srv.example.test").share("Data", "C:\\Data");
  }

  @Test
  void listsSubkeysWithTheirValuesAsText() {
    String key = HKLM + "\\東京";
    server.registryValue(key, "", "default")
        .registryValue(key, "größe", -1)
        .registryValue(key, "path", 2, "%A%\0junk".getBytes(UTF_16LE))
        .registryValue(key, "bytes", 3, new byte[] {10, -1})
        .registryValue(key, "odd", 5, new byte[4])
        .registryValue(key, "lines", 7, "a\0b\0\0".getBytes(UTF_16LE))
        .registryValue(key, "big", 11, new byte[] {-1, -1, -1, -1, -1, -1, -1, -1})
        .registryKey(HKLM + "\\SECURITY")
        .fail("registry.open", HKLM + "\\SECURITY", 5);

    assertEquals(
        list(properties("keyName", "SECURITY", "hasChildren", "true", "isInsertDefaultValue", "true", "values", list()),
            properties("keyName", "東京", "hasChildren", "true", "isInsertDefaultValue", "false", "values",
                list(value("(Default)", "REG_SZ", "default"), value("größe", "REG_DWORD", "4294967295"),
                    value("path", "REG_EXPAND_SZ", "%A%"), value("bytes", "REG_BINARY", "0aff"), value("odd", "5", ""),
                    value("lines", "REG_MULTI_SZ", "a b"), value("big", "REG_QWORD", "18446744073709551615")))),
        browse("getSubKeysAndValues", request("")));
    assertEquals(properties("keyName", "東京", "hasChildren", "true"), browse("GETSUBKEYS", request("")).get(1));
    assertEquals(list(), browse("values", request("")));
    assertEquals("%A%", handler.GetRegistryKeyValue(HKLM, "東京", "path", server.host, connection(), errors));
    assertNull(handler.GetRegistryKeyValue(HKLM, "東京", "größe", server.host, connection(), errors));
    assertNull(handler.GetRegistryKeyValue(HKLM, "東京", "missing", server.host, connection(), errors));
    errors.assertNone();
    assertEquals(List.of("EXAMPLE\\Administrator"), server.identities("registry."));
  }

  @Test
  void goesOnAfterEachFailureOfTheRegistry() {
    server.registryValue(HKLM + "\\A", "hidden", "x")
        .registryValue(HKLM + "\\A", "locked", "x")
        .fail("registry.listItem", HKLM + "\\A\\hidden", 234)
        .fail("registry.read", 5);

    List<Properties> rows =
        browse("rootKeyValues", request("A", "keyName", "HKEY_NONE"), request("Missing"), request("A"));

    assertEquals(list(request("Missing", "isInsertDefaultValue", "true", "values", list()),
                     request("A", "isInsertDefaultValue", "true", "values", list(value("locked", "REG_SZ", "")))),
        rows);
    assertEquals(list("57", "2", "ea", "5"), errors.codes());
    assertEquals(list(NOT_CONNECTED, NOT_CONNECTED, NATIVE_ERROR + "retrieving_values", ""), errors.keys());
  }

  @Test
  void listsInstalledProductsAndTheirComponents() {
    String product = HKLM + "\\Products\\%s\\InstallProperties";
    server.registryValue(String.format(product, "A"), "WindowsInstaller", 1)
        .registryValue(String.format(product, "A"), "DisplayName", "Editor")
        .registryValue(String.format(product, "B"), "WindowsInstaller", 1)
        .registryValue(String.format(product, "C"), "WindowsInstaller", 0)
        .registryValue(String.format(product, "D"), "WindowsInstaller", "1")
        .registryKey(HKLM + "\\Products\\E")
        .registryValue(HKLM + "\\Components\\X", "A", "")
        .registryValue(HKLM + "\\Components\\Y", "B", "");

    assertEquals(
        list(properties("keyName", "A", "sid", "S", "displayName", "Editor"), properties("keyName", "B", "sid", "S")),
        browse("msiProducts", request("Missing"), request("Products", "sid", "S")));
    assertEquals(list(properties("keyName", "Y", "displayName", "Y")),
        browse("msiComponents", request("Components", "parentId", "B")));
    errors.assertOnly("SEVERE", "2", "tirn.gpo_mgmt.preference.native_error.error_retriving_msi_name");
  }

  @Test
  void listsWhatIsNotHiddenInAFolder() {
    server.file("C:\\Data\\東京\\a", "")
        .file("C:\\Data\\Quiet\\h", "")
        .attributes("C:\\Data\\Quiet\\h", Machine.HIDDEN)
        .file("C:\\Data\\h", "")
        .attributes("C:\\Data\\h", Machine.HIDDEN)
        .file("C:\\Data\\f.txt", "")
        .file("C:\\Data\\Secret\\a", "")
        .fail("files.list", "C:\\Data\\Secret", 5);
    // A subfolder is read up to its first visible entry and no further.
    server.file("C:\\Data\\東京\\0", "")
        .attributes("C:\\Data\\東京\\0", Machine.HIDDEN)
        .fail("files.listEnd", "C:\\Data\\東京", 64);
    Properties expected = properties(server.unc("Data", "東京"), entry("東京", true, true), server.unc("Data", "Quiet"),
        entry("Quiet", true, false), server.unc("Data", "Secret"), entry("Secret", true, false),
        server.unc("Data", "f.txt"), entry("f.txt", false, false));

    for (String folder : List.of(server.unc("Data"), server.unc("Data", ""))) {
      reset();
      Properties result = new Properties();
      handler.GetFilesAndDirectories(folder, connection(), result, errors);
      assertEquals(expected, result);
      errors.assertOnly("SEVERE", "5", ACCESS_PATH);
    }
    assertEquals(List.of("EXAMPLE\\Administrator"), server.identities("files."));
  }

  @Test
  void readsServicesAndClock() {
    server.service("Dienst", "displayName", "Überwachung 東京")
        .service("Disk", "type", 1)
        .clock(Instant.parse("2024-03-05T07:08:09Z"));
    ArrayList<Properties> services = list();

    handler.GetServicesInDC(server.host, services, connection(), errors);
    assertEquals("2024-03-05 07:08:09", handler.GetRemoteComputerDateTime(connection(), "srv", errors));
    server.fail("services.list", 5);
    handler.GetServicesInDC(server.host, services, connection(), errors);
    handler.GetServicesInDC("unknown", services, connection(), errors);
    assertNull(handler.GetRemoteComputerDateTime(connection(), "unknown", errors));

    assertEquals(list(properties("serviceName", "Dienst", "displayName", "Überwachung 東京")), services);
    assertEquals(
        list(NATIVE_ERROR + "fetching_services_failed", NATIVE_ERROR + "sc_connection_failed", NO_TIME), errors.keys());
    assertEquals(List.of("example.test\\Administrator"), server.identities("services."));
  }

  @Test
  void replacesAFileOnlyWithASourceThatOpens() {
    byte[] content = new byte[10_000];
    new Random(1).nextBytes(content);
    Machine.local().file("C:\\new.xml", content);
    server.file("C:\\Data\\a.xml", new byte[20_000]);
    String target = server.unc("Data", "a.xml");

    handler.WriteToFile(connection(), "C:\\new.xml", target, errors);
    errors.assertNone();
    assertEquals(3, server.subjects("files.lock").size());
    assertEquals(List.of(""), Machine.local().identities("files.open"));
    assertEquals(List.of("example.test\\Administrator"), server.identities("files."));

    handler.WriteToFile(connection(), "C:\\missing.xml", target, errors);
    errors.assertOnly("SEVERE", "2", NATIVE_ERROR + "file_access_error");
    assertArrayEquals(content, server.bytes("C:\\Data\\a.xml"));

    reset();
    server.fail("files.write", 112);
    handler.WriteToFile(connection(), "C:\\new.xml", target, errors);
    errors.assertOnly("SEVERE", "70", NATIVE_ERROR + "update_gpo_settings");
  }

  @Test
  void removesAFileAndForgivesOnlyAMissingOne() {
    server.file("C:\\Data\\a.xml", "");
    for (String name : List.of("a.xml", "a.xml", "Missing\\a.xml")) {
      handler.RemoveFile(connection(), server.unc("Data", name), errors);
    }
    assertFalse(server.exists("C:\\Data\\a.xml"));
    errors.assertOnly("SEVERE", "3", NOT_DELETED);
  }

  @Test
  @Tag("windows")
  void makesNewGuids() {
    String guid = handler.GetNewGuid(connection(), errors);
    assertTrue(guid.matches("\\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}}"), guid);
    assertNotEquals(guid, handler.GetNewGuid(connection(), errors));
  }

  @Test
  @Tag("windows") // Wine cannot impersonate anyone.
  void reachesNoMachineWhenTheLogonFails() {
    Machine.local().file("C:\\new.xml", "text").fail("impersonation.logon", 1326);

    browse("getSubKeys", request(""));
    handler.GetRegistryKeyValue(HKLM, "", "", server.host, connection(), errors);
    handler.GetFilesAndDirectories(server.unc("Data"), connection(), properties(), errors);
    handler.GetServicesInDC(server.host, list(), connection(), errors);
    handler.WriteToFile(connection(), "C:\\new.xml", server.unc("Data", "a"), errors);
    handler.RemoveFile(connection(), server.unc("Data", "a"), errors);
    handler.GetRemoteComputerDateTime(connection(), server.host, errors);

    assertEquals(list(NOT_CONNECTED, NOT_CONNECTED, ACCESS_PATH, NATIVE_ERROR + "sc_connection_failed",
                     NATIVE_ERROR + "file_access_error", NOT_DELETED, NO_TIME),
        errors.keys());
    assertEquals(List.of(), server.identities(""));
  }

  private List<Properties> browse(String mode, Properties... requests) {
    ArrayList<Properties> results = list();
    handler.GetSubKeysAndValueDetails(list(requests), results, mode, server.host, connection(), errors);
    return results;
  }

  private static Properties request(String path, Object... pairs) {
    Properties request = properties("keyName", "hkey_local_machine", "path", path);
    request.putAll(properties(pairs));
    return request;
  }

  private static Properties value(String name, String type, String data) {
    return properties("name", name, "type", type, "data", data);
  }

  private static Properties entry(String name, boolean isFolder, boolean hasChildren) {
    return properties("folderName", name, "isDirectory", "" + isFolder, "hasChildren", "" + hasChildren);
  }
}
