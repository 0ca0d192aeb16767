package natives.reports;

import static support.Values.list;

import java.util.ArrayList;
import java.util.Properties;
import support.NativeTest;
import support.RecordedErrors;
import support.RecordingListener;

/** Lets a test say in one line which objects a report lists. */
abstract class ReportCases extends NativeTest {
  /** A native with the usual parameters. */
  interface Report {
    void run(Properties connection, String container, ArrayList<?> attributes, RecordingListener listener,
        RecordedErrors errors);
  }

  static final ArrayList<String> ATTRIBUTES = list("name", "distinguishedName", "objectClass", "userAccountControl");

  /** Runs the report on the shared OU. */
  void assertLists(Report report, String... names) {
    report.run(connection(), sharedOu.dn(), ATTRIBUTES, listener, errors);
    assertListed(names);
  }

  /** Checks the call just made, and prepares for the next. */
  void assertListed(String... names) {
    errors.assertNone();
    listener.assertColumn("name", (Object[]) names);
    reset();
  }
}
