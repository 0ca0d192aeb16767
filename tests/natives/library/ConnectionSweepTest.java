package natives.library;

import java.lang.reflect.Method;
import java.util.Set;
import java.util.function.Consumer;
import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.Test;
import support.AdObject;
import support.ConnectionSettings;
import support.Hosts;

/** Every native with plausible arguments, on a connection that works and on those that do not. */
@Tag("slow")
@Tag("windows")
class ConnectionSweepTest extends Sweep {
  /** Samba does not know the operation. */
  private static final String CANNOT_SUCCEED = "DeleteLingeringObject";

  /**
   * Under Wine, their plausible arguments lead to a machine, SYSVOL or a service of Windows that is not there, or to
   * an impersonation, which Wine cannot do.
   */
  private static final Set<String> CANNOT_SUCCEED_UNDER_WINE =
      Set.of("CreateGPO", "GetFilesAndDirectories", "GetGPOPermissions", "GetLingeringObjects", "GetObjectPermissions",
          "GetRegistryKeyValue", "GetRemoteComputerDateTime", "GetServicesInDC", "GetSubKeysAndValueDetails",
          "RemoveFile", "SetObjectPermissions", "UpdateGpoRegSetting", "WriteToFile");

  private static final Set<String> KEYS_TO_BIND = Set.of("DOMAIN_CONTROLLER_LIST", "DEFAULT_NAMING_CONTEXT",
      "IS_AUTHENTICATION_REQUIRED", "USER_DOMAIN_NAME", "USER_NAME", "PASSWORD");

  /** Keeps the other sweeps honest: a native that refuses its plausible arguments is not swept at all. */
  @Test
  void plausibleArgumentsGetToTheWork() {
    for (Method method : NATIVES) {
      Call call = plausible(method);
      make(call, "plausible arguments");
      boolean failed = call.errors().severities().contains("SEVERE") && !CANNOT_SUCCEED.equals(method.getName())
          && !(ON_WINDOWS && CANNOT_SUCCEED_UNDER_WINE.contains(method.getName()));
      expect(!failed && log.containing(REFUSED).isEmpty(), method.getName(), "failed with " + call.errors());
    }
  }

  @Test
  void noControllerAnswers() {
    connectEach("no controller", settings -> settings.controllers(Hosts.REFUSING, Hosts.UNKNOWN));
  }

  @Test
  void thePasswordIsWrong() {
    AdObject user = sharedOu.user("Mallory");
    connectEach("a wrong password", settings -> settings.as(user));
  }

  @Test
  void onlyTheKeysToBindAreThere() {
    connectEach("few keys", settings -> settings.keySet().retainAll(KEYS_TO_BIND));
  }

  private void connectEach(String circumstances, Consumer<ConnectionSettings> change) {
    for (Method method : NATIVES) {
      Call call = plausible(method);
      call.argumentsOf(ConnectionSettings.class).forEach(change);
      make(call, circumstances);
    }
  }
}
