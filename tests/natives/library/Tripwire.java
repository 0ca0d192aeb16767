package natives.library;

import com.brimstaff.kol.vekt.common.server.ADHandler;
import java.util.ArrayList;
import java.util.List;
import java.util.Properties;
import java.util.logging.Handler;
import java.util.logging.LogRecord;
import support.RecordedErrors;
import support.RecordingListener;

/** Everything that the library calls back. It notes each callback, and can throw at one of them. */
final class Tripwire {
  private static final List<String> callbacks = new ArrayList<>();
  private static int armedAt = -1;
  private static RuntimeException thrown;

  static {
    ADHandler.nativeLogger.addHandler(new Log());
  }

  private Tripwire() {}

  /** Makes the callback with this index throw, or with -1 none. */
  static void arm(int index) {
    callbacks.clear();
    armedAt = index;
  }

  /** Returns what was thrown since {@link #arm}, if anything. */
  static RuntimeException disarm() {
    RuntimeException result = thrown;
    armedAt = -1;
    thrown = null;
    return result;
  }

  /** The names of the callbacks since {@link #arm}. */
  static List<String> callbacks() {
    return List.copyOf(callbacks);
  }

  private static void pass(String callback) {
    callbacks.add(callback);
    if (callbacks.size() - 1 == armedAt) {
      thrown = new IllegalStateException(callback);
      throw thrown;
    }
  }

  /** Serves as the editor of SDDL too. */
  public static final class Listener extends RecordingListener {
    @Override
    public void addRow(Properties row) {
      pass("addRow");
      super.addRow(row);
    }

    @Override
    public boolean isCompleted() {
      return no("isCompleted");
    }

    @Override
    public boolean isExcludeChildOU() {
      return no("isExcludeChildOU");
    }

    @Override
    public boolean isReturnData() {
      return no("isReturnData");
    }

    @Override
    public boolean isDuplicateResultRow(Properties row) {
      return no("isDuplicateResultRow");
    }

    public Boolean removeACE(Properties request) {
      return no("removeACE");
    }

    public String removeSDDLStringAce(Properties request, String sddl) {
      pass("removeSDDLStringAce");
      return sddl;
    }

    private static boolean no(String question) {
      pass(question);
      return false;
    }
  }

  static final class Errors extends RecordedErrors {
    Errors() {
      setAttrList(List.of("name"));
    }

    @Override
    public void setErrorList(Object name, String severity, Object code, Object key, Object text, String detail) {
      pass("setErrorList");
      super.setErrorList(name, severity, code, key, text, detail);
    }

    @Override
    public void setAttrVals(Properties values) {
      pass("setAttrVals");
    }
  }

  private static final class Log extends Handler {
    @Override
    public void publish(LogRecord record) {
      pass("log");
    }

    @Override
    public void flush() {}

    @Override
    public void close() {}
  }
}
