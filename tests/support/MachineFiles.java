package support;

import static java.util.stream.Collectors.toList;

import java.io.IOException;
import java.io.UncheckedIOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Comparator;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import java.util.stream.Stream;

/** The files of a simulated machine, in the forms that src/platform/simulated describes. */
final class MachineFiles {
  private static final Pattern ESCAPED = Pattern.compile("%(\\p{XDigit}{2})");

  interface Action<T> {
    T run() throws IOException;
  }

  private MachineFiles() {}

  static <T> T io(Action<T> action) {
    try {
      return action.run();
    } catch (IOException e) {
      throw new UncheckedIOException(e);
    }
  }

  /** Sorted, and without the simulation's own records. */
  static List<String> names(Path folder) {
    try (Stream<Path> items = io(() -> Files.list(folder))) {
      return items.map(item -> item.getFileName().toString())
          .filter(name -> !name.contains(":"))
          .sorted(String.CASE_INSENSITIVE_ORDER)
          .collect(toList());
    }
  }

  /** The item of that name in whatever case, or where it would be. */
  static Path child(Path folder, String name) {
    if (Files.exists(folder.resolve(name)) || !Files.isDirectory(folder)) {
      return folder.resolve(name);
    }
    return folder.resolve(names(folder).stream().filter(name::equalsIgnoreCase).findFirst().orElse(name));
  }

  /** A link to a folder will do as well. */
  static void makeFolder(Path folder) {
    if (!Files.isDirectory(folder)) {
      io(() -> Files.createDirectories(folder));
    }
  }

  /** Does not follow links. */
  static void deleteTree(Path root) {
    try (Stream<Path> items = io(() -> Files.walk(root))) {
      items.sorted(Comparator.reverseOrder()).forEach(item -> io(() -> Files.deleteIfExists(item)));
    }
  }

  static List<String> lines(Path file) {
    return Files.exists(file) ? io(() -> Files.readAllLines(file)) : List.of();
  }

  static Map<String, String> read(Path record) {
    Map<String, String> fields = new LinkedHashMap<>();
    for (String line : lines(record)) {
      String[] field = line.split("=", 2);
      fields.put(unescape(field[0]), unescape(field[1]));
    }
    return fields;
  }

  static void update(Path record, Object... keysAndValues) {
    Map<String, String> fields = read(record);
    for (int i = 0; i < keysAndValues.length; i += 2) {
      fields.put((String) keysAndValues[i], keysAndValues[i + 1].toString());
    }
    List<String> lines = new ArrayList<>();
    fields.forEach((key, value) -> lines.add(escape(key, "=") + "=" + escape(value, "")));
    makeFolder(record.getParent());
    io(() -> Files.write(record, lines));
  }

  static String fileName(String name) {
    return escape(name, name.equals(".") || name.equals("..") ? "." : "/:");
  }

  static String escape(String text, String special) {
    StringBuilder escaped = new StringBuilder();
    for (char c : text.toCharArray()) {
      boolean plain = c >= ' ' && c != '%' && special.indexOf(c) < 0;
      escaped.append(plain ? String.valueOf(c) : String.format("%%%02X", (int) c));
    }
    return escaped.toString();
  }

  static String unescape(String text) {
    return ESCAPED.matcher(text).replaceAll(
        code -> Matcher.quoteReplacement(Character.toString(Integer.parseInt(code.group(1), 16))));
  }
}
