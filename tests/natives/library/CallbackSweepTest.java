package natives.library;

import java.lang.reflect.Method;
import java.util.List;
import java.util.function.Consumer;
import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.Test;
import support.ConnectionSettings;
import support.Hosts;

/** Every native with a listener, a log or a {@code NativeError} that throws. The same exception must come out. */
@Tag("slow")
@Tag("windows")
class CallbackSweepTest extends Sweep {
  @Test
  void aCallbackThrowsDuringTheWork() {
    throwAtEach("during the work", call -> {});
  }

  @Test
  void aCallbackThrowsWhileAFailureIsReported() {
    throwAtEach("without a controller",
        call -> call.argumentsOf(ConnectionSettings.class).forEach(settings -> settings.controllers(Hosts.REFUSING)));
  }

  /** Throws at the first use of each callback but the log, where it takes the line in the middle of the work. */
  private void throwAtEach(String circumstances, Consumer<Call> preparation) {
    for (Method method : NATIVES) {
      List<String> callbacks = throwAt(-1, method, circumstances, preparation);
      for (int i = 0; i < callbacks.size(); i++) {
        String callback = callbacks.get(i);
        if (callback.equals("log") ? i == callbacks.size() / 2 : i == callbacks.indexOf(callback)) {
          throwAt(i, method, callback + " throws " + circumstances, preparation);
        }
      }
    }
  }

  private List<String> throwAt(int index, Method method, String circumstances, Consumer<Call> preparation) {
    Call call = plausible(method);
    preparation.accept(call);
    Tripwire.arm(index);
    make(call, circumstances);
    return Tripwire.callbacks();
  }
}
