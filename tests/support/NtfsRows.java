package support;

import static java.util.stream.Collectors.toList;

import java.util.Collection;
import java.util.List;
import java.util.Properties;

/** Reads the rows of the folder and share reports, in which one entry is described under "permission". */
public final class NtfsRows {
  public static final String KEY = "tirn.native.reports.ntfs_reports.permissions.";
  public static final String EVERYONE = "S-1-1-0";
  /** A SID that no domain of the tests knows. */
  public static final String STRANGER = "S-1-5-21-1-2-3-1234";

  private NtfsRows() {}

  /** A SID of the test domain that names no account. */
  public static String orphan() {
    return Controller.DC1.root().sid() + "-987654";
  }

  /** An allow entry in SDDL. */
  public static String allow(String flags, int mask, String sid) {
    return String.format("(A;%s;0x%x;;;%s)", flags, mask, sid);
  }

  public static String deny(String flags, int mask, String sid) {
    return "(D" + allow(flags, mask, sid).substring(2);
  }

  public static Properties entryOf(Properties row) {
    return (Properties) ((List<?>) row.get("permission")).get(0);
  }

  /** The text that each row's entry has under the key. */
  public static List<String> entryColumn(Collection<Properties> rows, String key) {
    return Values.column(rows.stream().map(NtfsRows::entryOf).collect(toList()), key);
  }

  /** The masks of the rows, in order. A fixture gives each entry a mask of its own, and knows it by that. */
  public static List<Integer> masks(Collection<?> rows) {
    return Values.column(rows, "accessMaskVal").stream().map(Integer::valueOf).collect(toList());
  }

  /** Takes keys and values in turn, and puts each value in a list of its own. */
  public static Properties lists(Object... pairs) {
    Properties row = Values.properties(pairs);
    row.replaceAll((key, value) -> Values.list(value));
    return row;
  }
}
