package natives.library;

import static org.junit.jupiter.api.Assertions.assertTrue;

import java.io.File;
import java.io.IOException;
import java.lang.management.ManagementFactory;
import java.nio.file.Files;
import java.nio.file.NoSuchFileException;
import java.util.ArrayList;
import java.util.List;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import javax.management.JMException;
import javax.management.ObjectName;

/** What this Linux process holds while no call is running. */
final class ProcessUsage {
  private static final Pattern ALLOCATED = Pattern.compile("C-Heap outstanding allocations: (\\d+)K");
  private static final int LOOKS = 13;
  private static final int MILLIS_BETWEEN_LOOKS = 500;

  /** Allocated and not freed, by malloc's own count. Resident memory would move with fragmentation. */
  long kilobytes = Long.MAX_VALUE;
  /** What each open descriptor leads to. */
  List<String> descriptors;

  private ProcessUsage() {}

  /** The least of several looks: the JVM opens files for a moment, and frees spare memory every five seconds. */
  static ProcessUsage atRest() throws IOException, InterruptedException, JMException {
    ProcessUsage least = new ProcessUsage();
    System.gc();
    for (int look = 0; look < LOOKS; look++) {
      Thread.sleep(MILLIS_BETWEEN_LOOKS);
      least.kilobytes = Math.min(least.kilobytes, allocatedKilobytes());
      List<String> open = openDescriptors();
      if (look == 0 || open.size() < least.descriptors.size()) {
        least.descriptors = open;
      }
    }
    return least;
  }

  @Override
  public String toString() {
    return kilobytes + " KB, " + descriptors.size() + " descriptors " + descriptors;
  }

  private static long allocatedKilobytes() throws JMException {
    Object report = ManagementFactory.getPlatformMBeanServer().invoke(
        new ObjectName("com.sun.management:type=DiagnosticCommand"), "vmInfo", null, null);
    Matcher allocated = ALLOCATED.matcher(report.toString());
    assertTrue(allocated.find(), "this JVM does not report its C heap");
    return Long.parseLong(allocated.group(1));
  }

  private static List<String> openDescriptors() throws IOException {
    List<String> targets = new ArrayList<>();
    for (File descriptor : new File("/proc/self/fd").listFiles()) {
      try {
        targets.add(Files.readSymbolicLink(descriptor.toPath()).getFileName().toString());
      } catch (NoSuchFileException closedMeanwhile) {
        // The listing's own descriptor, for one.
      }
    }
    return targets;
  }
}
