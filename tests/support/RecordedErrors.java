package support;

import static org.junit.jupiter.api.Assertions.assertEquals;

import com.brimstaff.kol.vekt.common.server.NativeError;
import java.util.Arrays;
import java.util.List;
import java.util.function.Function;
import java.util.stream.Collectors;

/** A native's error entries, with assertions. Codes are hexadecimal texts, as Java receives them: "8007052e". */
public class RecordedErrors extends NativeError {
  public void assertNone() {
    assertEquals(List.of(), getEntries(), "error entries");
  }

  /** Asserts that there is exactly one entry, and returns it. */
  public Entry only() {
    assertEquals(1, getEntries().size(), () -> "error entries: " + this);
    return getEntries().get(0);
  }

  public Entry assertOnly(String severity, String code) {
    return assertOnly(severity, code, only().key);
  }

  public Entry assertOnly(String severity, String code, String key) {
    Entry entry = only();
    assertEquals(Arrays.asList(severity, code, key), Arrays.asList(entry.severity, entry.code, entry.key));
    return entry;
  }

  public List<String> codes() {
    return each(entry -> entry.code);
  }

  public List<String> keys() {
    return each(entry -> entry.key);
  }

  public List<String> severities() {
    return each(entry -> entry.severity);
  }

  private List<String> each(Function<Entry, String> field) {
    return getEntries().stream().map(field).collect(Collectors.toList());
  }
}
