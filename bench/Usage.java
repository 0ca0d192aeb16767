package bench;

import java.io.IOException;
import java.io.UncheckedIOException;
import java.lang.management.ManagementFactory;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.stream.Stream;
import javax.management.JMException;
import javax.management.ObjectName;

/**
 * What this process uses, as Linux counts it. scripts/bench fixes and touches the whole Java heap at the start, so
 * resident memory moves with native memory alone.
 */
public final class Usage {
  private static final Path SELF = Path.of("/proc/self");
  private static final int MILLIS_PER_TICK = 10;

  private Usage() {}

  /** User and system time of all threads, and of the child processes that have ended. */
  static long cpuMillis() throws IOException {
    String stat = Files.readString(SELF.resolve("stat"));
    String[] afterName = stat.substring(stat.lastIndexOf(')') + 2).split(" ");
    return Arrays.stream(afterName, 11, 15).mapToLong(Long::parseLong).sum() * MILLIS_PER_TICK;
  }

  /** Hands freed memory back to the system, starts a new peak, and returns what is still resident. */
  public static long settledKilobytes() throws IOException, JMException {
    System.gc();
    ManagementFactory.getPlatformMBeanServer().invoke(
        new ObjectName("com.sun.management:type=DiagnosticCommand"), "systemTrimNativeHeap", null, null);
    Files.writeString(SELF.resolve("clear_refs"), "5");
    return peakKilobytes();
  }

  static long peakKilobytes() {
    return peakKilobytes(ProcessHandle.current().pid());
  }

  /** The most that a process has had resident; 0 once it has ended. */
  static long peakKilobytes(long pid) {
    try (Stream<String> status = Files.lines(Path.of("/proc/" + pid + "/status"))) {
      return status.filter(line -> line.startsWith("VmHWM:"))
          .mapToLong(line -> Long.parseLong(line.replaceAll("\\D", "")))
          .sum();
    } catch (IOException | UncheckedIOException ended) {
      return 0;
    }
  }
}
