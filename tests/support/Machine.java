package support;

import static java.nio.charset.StandardCharsets.UTF_16LE;
import static java.nio.charset.StandardCharsets.UTF_8;
import static java.nio.file.LinkOption.NOFOLLOW_LINKS;
import static java.nio.file.StandardOpenOption.APPEND;
import static java.nio.file.StandardOpenOption.CREATE;
import static java.util.stream.Collectors.toList;
import static support.MachineFiles.child;
import static support.MachineFiles.escape;
import static support.MachineFiles.fileName;
import static support.MachineFiles.io;
import static support.MachineFiles.names;

import java.nio.ByteBuffer;
import java.nio.ByteOrder;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.attribute.BasicFileAttributeView;
import java.nio.file.attribute.FileTime;
import java.time.Instant;
import java.util.List;
import java.util.Map;
import java.util.stream.Stream;

/**
 * A simulated Windows machine, as the Linux build of the library sees it. Paths are the machine's own ("C:\\Data\\a"),
 * and whatever is made gets the folders above it. Security is SDDL.
 *
 * <pre>{@code
 * Machine server = Machine.create("fs1.example.test").share("Data", "C:\\Data").file("C:\\Data\\a.txt", "text");
 * server.security("C:\\Data", "D:P(A;OICI;FA;;;" + ann.sid() + ")").fail("files.list", "C:\\Data\\Secret", 5);
 * }</pre>
 */
public final class Machine {
  public static final int READ_ONLY = 0x1;
  public static final int HIDDEN = 0x2;

  private static final Path MACHINES = Path.of(System.getenv("VEKT_MACHINES"));
  private static final long DFS_LINK_TAG = 0x8000000AL;
  private static final long UNIX_EPOCH_TICKS = 116_444_736_000_000_000L;

  public final String host;
  private final Path home;

  private Machine(String host) {
    this.host = host;
    home = child(MACHINES, host);
    folder("C:\\");
  }

  /** The machine of that name, made with an empty drive C: if there is none. */
  public static Machine named(String host) {
    return new Machine(host);
  }

  /** A machine with an empty drive C:, in place of any earlier one of that name. */
  public static Machine create(String host) {
    named(host).remove();
    return named(host);
  }

  /** The machine that the library runs on. */
  public static Machine local() {
    return named("localhost");
  }

  /** A controller's machine, whose share SYSVOL is Samba's own folder. */
  public static Machine of(Controller controller) {
    Machine machine = named(controller.host);
    return machine.hasShare("SYSVOL") ? machine : machine.share("SYSVOL", controller.sysvol());
  }

  /** From now on the host is unknown. */
  public void remove() {
    MachineFiles.deleteTree(home);
  }

  static void forgetFailuresAndJournals() {
    local();
    for (String host : names(MACHINES)) {
      named(host).heal().clearJournal();
    }
  }

  // Files

  /** The UNC path of what follows the host: {@code unc("Data", "a.txt")}. */
  public String unc(String... names) {
    return "\\\\" + host + "\\" + String.join("\\", names);
  }

  /** Where an item really is. */
  public Path realPath(String path) {
    Path real = home.resolve("drives");
    for (String name : path.replaceFirst(":", "").split("\\\\")) {
      real = child(real, name);
    }
    return real;
  }

  public Machine folder(String path) {
    MachineFiles.makeFolder(realPath(path));
    return this;
  }

  public Machine file(String path, String content) {
    return file(path, content.getBytes(UTF_8));
  }

  public Machine file(String path, byte[] content) {
    io(() -> Files.write(withParents(path), content));
    return this;
  }

  public Machine junction(String path, String target) {
    return link(path, realPath(target));
  }

  public Machine dfsLink(String path, Machine targetServer, String target) {
    return link(path, targetServer.realPath(target)).info(path, "reparseTag", DFS_LINK_TAG);
  }

  public Machine attributes(String path, int attributes) {
    return info(path, "attributes", attributes);
  }

  /** Listing or reading the item may move its time of access again. */
  public Machine times(String path, Instant created, Instant accessed, Instant written) {
    io(() -> {
      Files.getFileAttributeView(realPath(path), BasicFileAttributeView.class)
          .setTimes(FileTime.from(written), FileTime.from(accessed), null);
      return null;
    });
    return info(path, "created", UNIX_EPOCH_TICKS + created.toEpochMilli() * 10_000);
  }

  /** Taken as it stands, so it lists the item's inherited entries too. What has no DACL of its own inherits. */
  public Machine security(String path, String sddl) {
    return info(path, "security", sddl);
  }

  /** What a test or the library has set or propagated; null for an item that has only ever inherited. */
  public String security(String path) {
    return MachineFiles.read(infoFile(path)).get("security");
  }

  /** {@link #security(String)} from its "D:" on. */
  public String dacl(String path) {
    String sddl = security(path);
    return sddl == null ? null : sddl.substring(sddl.indexOf("D:"));
  }

  public boolean exists(String path) {
    return Files.exists(realPath(path), NOFOLLOW_LINKS);
  }

  public byte[] bytes(String path) {
    return io(() -> Files.readAllBytes(realPath(path)));
  }

  public String text(String path) {
    return new String(bytes(path), UTF_8);
  }

  /** The names in a folder, sorted. */
  public List<String> list(String path) {
    return names(realPath(path));
  }

  // Shares

  /** Everyone has full control. More fields come as names and values: security, remark, type, maxUses, currentUses. */
  public Machine share(String name, String path, Object... fields) {
    folder(path);
    String record = "shares/" + fileName(name);
    return set(record, "name", name, "path", path).set(record, fields);
  }

  /** Shares a real folder, as C:\Shares\NAME. */
  public Machine share(String name, Path realFolder) {
    String path = "C:\\Shares\\" + name;
    return link(path, realFolder).share(name, path);
  }

  public boolean hasShare(String name) {
    return !shareInfo(name).isEmpty();
  }

  /** The share's fields; none when there is no such share. */
  public Map<String, String> shareInfo(String name) {
    return get("shares/" + fileName(name));
  }

  // Registry

  /** {@code key} starts with its root: "HKEY_LOCAL_MACHINE\\SOFTWARE". */
  public Machine registryKey(String key) {
    MachineFiles.makeFolder(own(registryFolder(key)));
    return this;
  }

  public Machine registryValue(String key, String name, int type, byte[] data) {
    StringBuilder stored = new StringBuilder(type + ":");
    for (byte b : data) {
      stored.append(String.format("%02x", b));
    }
    return set(registryFolder(key) + "/:values", name, stored);
  }

  /** REG_SZ. */
  public Machine registryValue(String key, String name, String text) {
    return registryValue(key, name, 1, (text + "\0").getBytes(UTF_16LE));
  }

  /** REG_DWORD. */
  public Machine registryValue(String key, String name, int number) {
    return registryValue(key, name, 4, ByteBuffer.allocate(4).order(ByteOrder.LITTLE_ENDIAN).putInt(number).array());
  }

  // Services

  /** Stopped and started on demand, unless fields say otherwise: displayName, type, startType, state, afterStart ... */
  public Machine service(String name, Object... fields) {
    String record = "services/" + fileName(name);
    return set(record, "name", name).set(record, fields);
  }

  /** The service's fields; none when there is no such service. */
  public Map<String, String> serviceInfo(String name) {
    return get("services/" + fileName(name));
  }

  // Settings

  /** Stops the machine's clock at that time. */
  public Machine clock(Instant time) {
    return set("settings", "clock", time.getEpochSecond());
  }

  public Machine locale(int localeId, int timeZoneBias) {
    return set("settings", "localeId", localeId, "timeZoneBias", timeZoneBias);
  }

  /** Names and values in turn: {@code terminalServices("ann", "tsAllowLogon", 0)}. */
  public Machine terminalServices(String account, Object... settings) {
    return set("terminal-services/" + fileName(account), settings);
  }

  /** The settings that were written. */
  public Map<String, String> terminalServicesOf(String account) {
    return get("terminal-services/" + fileName(account));
  }

  /** Sets keys and values, in turn, in any facility's record, named by its path in the machine's folder. */
  public Machine set(String record, Object... fields) {
    MachineFiles.update(own(record), fields);
    return this;
  }

  public Map<String, String> get(String record) {
    return MachineFiles.read(own(record));
  }

  // Failures and the journal. Both start empty in every test.

  /** Makes an operation, or with "*" all of them, fail with a Win32 error or HRESULT. */
  public Machine fail(String operation, int code) {
    return fail(operation, "", code);
  }

  /** The same for one path, share, key or user only. */
  public Machine fail(String operation, String subject, int code) {
    return addFailure(operation, Integer.toUnsignedString(code), escape(subject, ""));
  }

  /** Fails only the operation's first attempt since the journal was cleared. */
  public Machine failOnce(String operation, int code) {
    return addFailure(operation, Integer.toUnsignedString(code), "", "once");
  }

  private Machine addFailure(String... fields) {
    String line = String.join("\t", fields) + "\n";
    io(() -> Files.writeString(home.resolve("failures"), line, CREATE, APPEND));
    return this;
  }

  public Machine heal() {
    io(() -> Files.deleteIfExists(home.resolve("failures")));
    return this;
  }

  public Machine clearJournal() {
    io(() -> Files.deleteIfExists(home.resolve("journal")));
    return this;
  }

  /** Who attempted the operations that start with this name, each once: "DOMAIN\\user", or "" for the process. */
  public List<String> identities(String operation) {
    return journal(operation, 1).distinct().collect(toList());
  }

  /** What each attempt of the operations that start with this name was about, in order. */
  public List<String> subjects(String operation) {
    return journal(operation, 2).collect(toList());
  }

  private Stream<String> journal(String operation, int field) {
    return MachineFiles.lines(home.resolve("journal"))
        .stream()
        .filter(line -> line.startsWith(operation))
        .map(line -> MachineFiles.unescape(line.split("\t", -1)[field]));
  }

  private Path own(String path) {
    Path real = home;
    for (String name : path.split("/")) {
      real = child(real, name);
    }
    return real;
  }

  private static String registryFolder(String key) {
    StringBuilder folder = new StringBuilder("registry");
    for (String name : key.split("\\\\")) {
      folder.append('/').append(fileName(name));
    }
    return folder.toString();
  }

  private Path withParents(String path) {
    MachineFiles.makeFolder(realPath(path).getParent());
    return realPath(path);
  }

  private Machine link(String path, Path target) {
    io(() -> Files.createSymbolicLink(withParents(path), target.toAbsolutePath()));
    return this;
  }

  private Path infoFile(String path) {
    if (!exists(path)) {
      throw new AssertionError(host + " has no " + path);
    }
    return Path.of(realPath(path) + ":info");
  }

  private Machine info(String path, String key, Object value) {
    MachineFiles.update(infoFile(path), key, value);
    return this;
  }
}
