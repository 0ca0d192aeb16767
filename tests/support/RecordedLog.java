package support;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.fail;

import java.util.ArrayList;
import java.util.List;
import java.util.logging.Handler;
import java.util.logging.Level;
import java.util.logging.LogRecord;
import java.util.logging.Logger;
import java.util.stream.Collectors;

/** Every line that the library has logged during the current test, at any level. */
public final class RecordedLog extends Handler {
  static final RecordedLog INSTANCE = new RecordedLog();

  private final Logger logger = Logger.getLogger("vekt.native");
  private final List<LogRecord> records = new ArrayList<>();

  private RecordedLog() {
    logger.addHandler(this);
    clear();
  }

  public synchronized List<String> lines() {
    return records.stream().map(LogRecord::getMessage).collect(Collectors.toList());
  }

  /** The lines of one logger, such as {@code ADHandler.managementLogger}, at one of the library's levels (1 to 3). */
  public synchronized List<String> lines(Logger source, int level) {
    Level wanted = List.of(Level.FINE, Level.FINER, Level.FINEST).get(level - 1);
    return records.stream()
        .filter(record -> record.getLoggerName().equals(source.getName()) && record.getLevel() == wanted)
        .map(LogRecord::getMessage)
        .collect(Collectors.toList());
  }

  public List<String> containing(String text) {
    return lines().stream().filter(line -> line.contains(text)).collect(Collectors.toList());
  }

  /** Asserts that lines containing these texts were logged, in this order. */
  public void assertContains(String... texts) {
    int found = 0;
    for (String line : lines()) {
      if (found < texts.length && line.contains(texts[found])) {
        found++;
      }
    }
    if (found < texts.length) {
      fail("not logged: \"" + texts[found] + "\"" + (found == 0 ? "" : " after \"" + texts[found - 1] + "\""));
    }
  }

  public void assertLacks(String text) {
    assertEquals(List.of(), containing(text), "log lines");
  }

  /** Makes {@code isdebugLogLevel} false, and drops the lines of level 3, until the next {@link #clear}. */
  public void disableDebug() {
    logger.setLevel(Level.FINER);
  }

  public synchronized void clear() {
    records.clear();
    logger.setLevel(Level.ALL);
  }

  @Override
  public synchronized void publish(LogRecord record) {
    records.add(record);
  }

  @Override
  public void flush() {}

  @Override
  public void close() {}
}
