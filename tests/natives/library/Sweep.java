package natives.library;

import static java.util.stream.Collectors.toList;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertTimeoutPreemptively;
import static org.junit.jupiter.api.Assertions.assertTrue;

import com.brimstaff.kol.vekt.common.server.NativeError;
import java.io.File;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.time.Duration;
import java.util.ArrayList;
import java.util.Comparator;
import java.util.List;
import java.util.Objects;
import java.util.Set;
import java.util.TreeSet;
import java.util.function.Function;
import java.util.function.Predicate;
import java.util.stream.Stream;
import javax.naming.NamingException;
import natives.library.Call.Place;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.BeforeEach;
import support.AdObject;
import support.NativeTest;
import support.RecordedErrors;
import support.Runner;
import support.TestDomain;

/**
 * Calls every native, and holds each call to what the library promises whatever it is given: it returns, throws nothing
 * of its own, shows no password, and changes nothing when it refuses an argument, which its error entry and log line
 * name. A test goes on after a finding, and fails at its end with all of them.
 */
abstract class Sweep extends NativeTest {
  static final String STOPPED = "The native call was stopped: ";
  static final String REFUSED = STOPPED + "an argument";
  static final String REFUSAL = REFUSED + " was refused: ";

  private static final Duration PATIENCE = Duration.ofSeconds(60);
  private static final int SPARE_HANDLES = 3;

  /** Under Wine only the directory is there, and descriptors are not the handles of a Windows process. */
  static final boolean ON_WINDOWS = Runner.onWindows();

  /**
   * All but the two that set the library up and take it down, or those that VEKT_NATIVES matches. Under Wine, only
   * those that reach nothing but the directory.
   */
  static final List<Method> NATIVES = natives();

  private final List<String> findings = new ArrayList<>();
  private Throwaways throwaways;
  private int calls;
  private int handles;
  private long firstChange;

  @BeforeAll
  final void makeThrowaways() {
    throwaways = new Throwaways(sharedOu, groupPolicy);
  }

  @BeforeEach
  final void takeStock() {
    findings.clear();
    calls = 0;
    handles = ON_WINDOWS ? 0 : openHandles();
    firstChange = lastChange() + 1;
  }

  @AfterEach
  final void assertNoFindings() {
    System.out.println(calls + " calls of " + NATIVES.size() + " natives");
    assertTrue(calls > 0, "no call was made");
    assertTrue(findings.isEmpty(), () -> findings.size() + " findings:\n" + String.join("\n", findings));
    if (!ON_WINDOWS) {
      assertTrue(openHandles() <= handles + SPARE_HANDLES, () -> openHandles() - handles + " handles were left open");
    }
    List<AdObject> changed = DC1.root().find("(&(uSNChanged>=" + firstChange + ")(!(name=RID *)))");
    changed.removeIf(throwaways::owns);
    assertEquals(List.of(), changed, "changed, although no argument named them");
  }

  /** A call that would succeed. */
  final Call plausible(Method method) {
    return new Call(method, new Arguments(method.getName(), throwaways)::valueOf);
  }

  /**
   * Calls each native once for each chosen place, with the value there replaced. The keys of a connection are read by
   * code that all natives share, so each native takes one of them in turn.
   */
  final void spoilEach(String how, Predicate<Place> chosen, Function<Object, Object> replacement) {
    int turn = 0;
    for (Method method : NATIVES) {
      List<Place> places = plausible(method).places();
      List<Place> settings = places.stream().filter(chosen.and(place -> place.isSetting)).collect(toList());
      Place setting = settings.isEmpty() ? null : settings.get(turn++ % settings.size());
      for (int i = 0; i < places.size(); i++) {
        if (places.get(i).isSetting ? places.get(i) == setting : chosen.test(places.get(i))) {
          Call call = plausible(method);
          Place place = call.places().get(i);
          Object replaced = replacement.apply(place.value);
          place.set(replaced);
          make(call, place.path + " " + how, place, replaced);
        }
      }
    }
  }

  /** Puts the insertion into the first value of a DN or filter, which so keeps its form, and after any other text. */
  final void spoilEachText(String how, String insertion) {
    spoilEach(how, place -> place.value instanceof String, value -> {
      StringBuilder text = new StringBuilder((String) value);
      return text.insert(text.indexOf("=") < 0 ? text.length() : text.indexOf("=") + 1, insertion).toString();
    });
  }

  /** Makes the call and notes what is wrong with it. Its lines are in the log afterwards. */
  final void make(Call call, String circumstances) {
    make(call, circumstances, null, null);
  }

  /** The same, for a call in which the value at {@code spoiled} became {@code replaced}: a refusal must name it. */
  final void make(Call call, String circumstances, Place spoiled, Object replaced) {
    String name = call.method.getName() + ", " + circumstances;
    RecordedErrors entries = call.errors();
    boolean mayChange = Throwaways.mayChange(call.method.getName());
    long changeBefore = mayChange ? lastChange() : 0;
    Runner.nowAt(name);
    log.clear();
    calls++;

    Throwable thrown = assertTimeoutPreemptively(PATIENCE, call::make, name + " hangs");

    if (mayChange) {
      throwaways.distrust();
    }
    Throwable expected = Tripwire.disarm();
    expect(thrown == expected, name, thrown == null ? "swallowed the callback's exception" : "threw " + thrown);
    for (String line : log.containing(STOPPED)) {
      expect(line.startsWith(REFUSED), name, line);
      expect(!mayChange || lastChange() == changeBefore, name, "changed the directory before it stopped");
      if (line.startsWith(REFUSED)) {
        expectNamed(call, spoiled, replaced, line, entries, name);
      }
    }
    for (String password : List.of(TestDomain.PASSWORD, AdObject.USER_PASSWORD)) {
      log.containing(password).forEach(line -> expect(false, name, "logged a password: " + line));
      expect(!entries.toString().contains(password), name, "put a password into " + entries);
    }
  }

  /**
   * A refusal names the argument, and below it each element and key down to the value, as {@link Place#spoken}. A value
   * that is missing under a key from the arguments may be named by the key's place instead or, for a text, by the key
   * itself. Its entry, the only one with its code and no key, says the same as its line.
   */
  private void expectNamed(
      Call call, Place spoiled, Object replaced, String line, RecordedErrors entries, String name) {
    expect(line.startsWith(REFUSAL), name, "no refusal is named: " + line);
    String refusal = line.substring(Math.min(line.length(), REFUSAL.length()));
    if (spoiled != null) {
      boolean named = refusal.startsWith(spoiled.spoken + " ")
          || refusal.endsWith(", which " + spoiled.spoken + " names")
          || (replaced instanceof String && refusal.contains(": " + replaced + " is missing"));
      expect(named, name, "refused as \"" + refusal + "\", not as " + spoiled.spoken);
    } else {
      expect(Stream.of(call.method.getParameters()).anyMatch(parameter -> refusal.startsWith(parameter.getName())),
          name, "refused as \"" + refusal + "\", which names no parameter");
    }
    if (Stream.of(call.method.getParameterTypes()).anyMatch(NativeError.class ::isAssignableFrom)) {
      List<NativeError.Entry> refused = entries.getEntries()
                                            .stream()
                                            .filter(entry -> "80070057".equals(entry.code) && "".equals(entry.key))
                                            .collect(toList());
      expect(refused.size() == 1 && refusal.equals(refused.get(0).detail), name,
          "the entries " + entries + " do not say \"" + refusal + "\"");
    }
  }

  final void expect(boolean holds, String call, String finding) {
    if (!holds) {
      findings.add(call + ": " + finding.substring(0, Math.min(finding.length(), 300)));
    }
  }

  private static List<Method> natives() {
    List<Method> declared = Stream.of(handler, management, groupPolicy)
                                .flatMap(owner -> Stream.of(owner.getClass().getDeclaredMethods()))
                                .filter(method -> Modifier.isNative(method.getModifiers()))
                                .filter(method -> !method.getName().endsWith("ClassIDs"))
                                .sorted(Comparator.comparing(Method::getName))
                                .collect(toList());
    DirectoryNatives.assertEachListedOnce(declared.stream().map(Method::getName).collect(toList()));
    return declared.stream()
        .filter(method -> method.getName().matches(Objects.requireNonNullElse(System.getenv("VEKT_NATIVES"), ".*")))
        .filter(method -> !ON_WINDOWS || DirectoryNatives.UNDER_WINE.contains(method.getName()))
        .collect(toList());
  }

  private static long lastChange() {
    try {
      String name = "highestCommittedUSN";
      return Long.parseLong((String) DC1.jndi().getAttributes("", new String[] {name}).get(name).get());
    } catch (NamingException e) {
      throw new IllegalStateException(e);
    }
  }

  private static int openHandles() {
    return new File("/proc/self/fd").list().length;
  }
}
