package support;

import static org.junit.jupiter.api.Assertions.assertEquals;

import com.brimstaff.kol.vekt.common.server.model.NativeListener;
import java.util.ArrayList;
import java.util.List;
import java.util.Properties;
import java.util.function.Consumer;
import java.util.stream.Collectors;

/** Keeps a copy of each row as it was when it arrived, and steers the report as the test asks. */
public class RecordingListener extends NativeListener {
  private int limit = Integer.MAX_VALUE;
  private boolean excludeChildOu;
  private boolean returnData;
  private Consumer<Properties> action = row -> {};

  public RecordingListener stopAfter(int rows) {
    limit = rows;
    return this;
  }

  public RecordingListener excludeChildOu() {
    excludeChildOu = true;
    return this;
  }

  public RecordingListener returnData() {
    returnData = true;
    return this;
  }

  /** Runs inside the native's call, after each row is recorded. */
  public RecordingListener onRow(Consumer<Properties> action) {
    this.action = action;
    return this;
  }

  /** Throws at the first row. */
  public RecordingListener throwing(RuntimeException exception) {
    return onRow(row -> { throw exception; });
  }

  public List<Properties> rows() {
    return getRows();
  }

  public Properties onlyRow() {
    assertEquals(1, rows().size(), () -> "rows: " + rows());
    return rows().get(0);
  }

  /** The one row that has this text under the key. */
  public Properties row(String key, String value) {
    return Values.row(rows(), key, value);
  }

  /** The one text that each row has under the key, in the order of the rows. */
  public List<String> column(String key) {
    return Values.column(rows(), key);
  }

  /** Asserts that the rows are those with these texts under the key, in any order. */
  public void assertColumn(String key, Object... expected) {
    Values.assertHolds(column(key), expected);
  }

  @Override
  public void addRow(Properties row) {
    super.addRow((Properties) copy(row));
    action.accept(row);
  }

  @Override
  public boolean isCompleted() {
    return rows().size() >= limit;
  }

  @Override
  public boolean isExcludeChildOU() {
    return excludeChildOu;
  }

  @Override
  public boolean isReturnData() {
    return returnData;
  }

  private static Object copy(Object value) {
    if (value instanceof Properties) {
      Properties copy = new Properties();
      ((Properties) value).forEach((key, element) -> copy.put(key, copy(element)));
      return copy;
    }
    if (value instanceof ArrayList) {
      return ((List<?>) value).stream().map(RecordingListener::copy).collect(Collectors.toCollection(ArrayList::new));
    }
    return value;
  }
}
