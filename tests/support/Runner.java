package support;

import static java.nio.charset.StandardCharsets.UTF_8;
import static org.junit.platform.engine.discovery.DiscoverySelectors.selectClass;

import java.io.FileDescriptor;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.PrintStream;
import java.io.UncheckedIOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.List;
import org.junit.platform.engine.FilterResult;
import org.junit.platform.engine.TestExecutionResult;
import org.junit.platform.engine.TestSource;
import org.junit.platform.engine.support.descriptor.MethodSource;
import org.junit.platform.launcher.PostDiscoveryFilter;
import org.junit.platform.launcher.TagFilter;
import org.junit.platform.launcher.TestExecutionListener;
import org.junit.platform.launcher.TestIdentifier;
import org.junit.platform.launcher.core.LauncherDiscoveryRequestBuilder;
import org.junit.platform.launcher.core.LauncherFactory;

/**
 * Runs one test class for scripts/test-natives: {@code Runner CLASS[#METHOD] FOLDER}. It prints only failures, and
 * leaves in the folder the library's log of each, the name of the test last started, and at the very end the counts.
 */
public final class Runner implements TestExecutionListener {
  private static final int MESSAGE_LIMIT = 1500;
  private static final int FRAMES_SHOWN = 4;

  private static Runner runner;

  private final String className;
  private final Path folder;
  private int passed;
  private int failed;

  private Runner(String className, Path folder) {
    this.className = className.substring(className.lastIndexOf('.') + 1);
    this.folder = folder;
  }

  public static void main(String[] arguments) {
    System.setOut(new PrintStream(new FileOutputStream(FileDescriptor.out), true, UTF_8));
    String[] selection = arguments[0].split("#");
    LauncherDiscoveryRequestBuilder request =
        LauncherDiscoveryRequestBuilder.request().selectors(selectClass(selection[0]));
    if (selection.length > 1) {
      request.filters((PostDiscoveryFilter) test
          -> FilterResult.includedIf(selection[1].equals(methodName(test.getSource().orElse(null)))));
    }
    if (onWindows()) {
      request.filters(TagFilter.includeTags("windows & !linux"));
    }

    runner = new Runner(selection[0], Path.of(arguments[1]));
    LauncherFactory.create().execute(request.build(), runner);
    if (runner.passed + runner.failed == 0) {
      System.out.println("FAILED " + arguments[0] + ": no test ran");
      runner.failed++;
    }
    runner.write("counts", List.of(runner.passed + " " + runner.failed));
    System.exit(0);
  }

  /** Whether this is the Windows JVM, under Wine, with the DLL. */
  public static boolean onWindows() {
    return System.getProperty("os.name").startsWith("Windows");
  }

  /** Lets a long test say where it is, for the report of a crash. */
  public static void nowAt(String step) {
    runner.write("last-test", List.of(runner.className + " at " + step));
  }

  @Override
  public void executionStarted(TestIdentifier test) {
    RecordedLog.INSTANCE.clear();
    write("last-test", List.of(nameOf(test)));
  }

  @Override
  public void executionSkipped(TestIdentifier test, String reason) {
    System.out.println("SKIPPED " + nameOf(test) + ": " + reason);
  }

  /** A test that gives up on an assumption has checked nothing, so it fails too. */
  @Override
  public void executionFinished(TestIdentifier test, TestExecutionResult result) {
    if (result.getStatus() == TestExecutionResult.Status.SUCCESSFUL) {
      passed += test.isTest() ? 1 : 0;
      return;
    }
    failed++;
    System.out.println("FAILED " + nameOf(test));
    result.getThrowable().ifPresent(Runner::describe);
    List<String> lines = RecordedLog.INSTANCE.lines();
    if (!lines.isEmpty()) {
      String file = "failure-" + failed + ".log";
      write(file, lines);
      System.out.println("    library log: " + folder.resolve(file).toString().replace('\\', '/'));
    }
  }

  private static void describe(Throwable failure) {
    String message = failure instanceof AssertionError ? String.valueOf(failure.getMessage()) : failure.toString();
    if (message.length() > MESSAGE_LIMIT) {
      message = message.substring(0, MESSAGE_LIMIT) + " ...";
    }
    System.out.println("  " + message.replace("\n", "\n  "));
    Arrays.stream(failure.getStackTrace())
        .filter(frame -> !frame.getClassName().matches("(java|javax|jdk|sun|com\\.sun|org)\\..*|support\\.Runner"))
        .limit(FRAMES_SHOWN)
        .forEach(frame -> System.out.println("    at " + frame));
    if (failure.getCause() != null && !message.contains(String.valueOf(failure.getCause().getMessage()))) {
      describe(failure.getCause());
    }
  }

  private String nameOf(TestIdentifier test) {
    String method = methodName(test.getSource().orElse(null));
    if (method == null) {
      return className;
    }
    return className + "#" + method + (test.getDisplayName().startsWith(method) ? "" : " " + test.getDisplayName());
  }

  private static String methodName(TestSource source) {
    return source instanceof MethodSource ? ((MethodSource) source).getMethodName() : null;
  }

  private void write(String file, List<String> lines) {
    try {
      Files.write(folder.resolve(file), (String.join("\n", lines) + "\n").getBytes(UTF_8));
    } catch (IOException e) {
      throw new UncheckedIOException(e);
    }
  }
}
