package natives.library;

import static java.util.stream.Collectors.joining;
import static org.junit.jupiter.api.Assertions.assertEquals;

import java.lang.reflect.Method;
import java.util.Objects;
import java.util.Set;
import java.util.TreeSet;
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

  private static final Set<String> KEYS_TO_BIND = Set.of("DOMAIN_CONTROLLER_LIST", "DEFAULT_NAMING_CONTEXT",
      "IS_AUTHENTICATION_REQUIRED", "USER_DOMAIN_NAME", "USER_NAME", "PASSWORD");

  /** Keeps the other sweeps honest: a native that refuses its plausible arguments is not swept at all. */
  @Test
  void plausibleArgumentsGetToTheWork() {
    Set<String> called = new TreeSet<>();
    for (Method method : NATIVES) {
      String name = method.getName();
      Call call = plausible(method);
      make(call, "plausible arguments");
      called.add(name);
      String refusal = ON_WINDOWS ? DirectoryNatives.REFUSED_UNDER_WINE.get(name) : null;
      if (refusal != null) {
        expect(entries(call).equals(refusal), name, "gave " + entries(call) + " for " + refusal + " under Wine");
        continue;
      }
      boolean failed = call.errors().severities().contains("SEVERE") && !CANNOT_SUCCEED.equals(name);
      expect(!failed && log.containing(REFUSED).isEmpty(), name, "failed with " + call.errors());
    }
    if (ON_WINDOWS) {
      Set<String> listed = new TreeSet<>(DirectoryNatives.UNDER_WINE);
      listed.removeIf(name -> !name.matches(Objects.requireNonNullElse(System.getenv("VEKT_NATIVES"), ".*")));
      assertEquals(listed, called, "the natives swept under Wine");
    }
  }

  /** The severity, code and key of each entry, as the list of refusals under Wine gives them. */
  private static String entries(Call call) {
    return call.errors()
        .getEntries()
        .stream()
        .map(entry -> entry.severity + " " + entry.code + " " + entry.key)
        .collect(joining("; "));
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
