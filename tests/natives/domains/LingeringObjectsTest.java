package natives.domains;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertTrue;
import static support.Values.column;
import static support.Values.list;

import com.brimstaff.kol.vekt.common.server.replication.NativeLingeringObjectDetails;
import java.time.Instant;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.stream.Collectors;
import java.util.stream.IntStream;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import support.Machine;
import support.NativeTest;
import support.ProcessTicket;

/** Checks for lingering objects and their events, on simulated controllers. */
class LingeringObjectsTest extends NativeTest {
  private static final String AUTHENTICATION_KEY =
      "tirn.common_authentication.native.failure.some_authentication_problem";
  private static final String READING_KEY = "tirn.reports.replication.native_error.reading_evt_failed";
  private static final String CONTEXT = "DC=example,DC=test";
  private static final String REFERENCE = "0b0b0b0b-1111-2222-3333-444444444444";
  private static final String CHANNEL = "channels/Directory Service";
  private static final String ALL = "*[System[(EventID=1946 or EventID=1942)]]";
  private static final String COMPLETE = "*[System[(EventID=1942)]]";

  private Machine branch;

  @BeforeEach
  void makeController() {
    branch = Machine.create("branch").clock(Instant.ofEpochSecond(1_000_000_000));
  }

  private static NativeLingeringObjectDetails check(String controller, String dnsName) {
    NativeLingeringObjectDetails details = new NativeLingeringObjectDetails();
    details.setBindingDC(controller);
    details.setDnsName(dnsName);
    details.setNamingContext(CONTEXT);
    details.setSourceDCGuid("{" + REFERENCE + "}");
    details.setEvtPath("Directory Service");
    details.setEvtQueryAll(ALL);
    details.setEvtQueryComplete(COMPLETE);
    details.setValuePathList(list("name"));
    return details;
  }

  @Test
  void eachCheckSucceedsOrFailsByItself() {
    Machine.create("timeless").fail("clock.read", 53);
    Machine.create("refusing").fail("replication.verify", 8453);
    ArrayList<NativeLingeringObjectDetails> checks = list(check("lost", null), check("lost", "lost.too"),
        check("timeless", null), check("refusing", null), check("alias", "branch"));

    handler.TriggerLingeringObjects(connection(), checks, errors);

    assertEquals(List.of(true, true, true, true, false),
        checks.stream().map(NativeLingeringObjectDetails::isError).collect(Collectors.toList()));
    assertEquals(List.of(AUTHENTICATION_KEY, "tirn.reports.replication.dc_repl.native.bind_error",
                     "tirn.reports.replication.native.error.cannot_get_dc_time",
                     "tirn.domain_confg.native.warning.user/system.no_adminprivilege"),
        errors.keys());
    assertEquals(List.of("6ba", "6ba", "35", "2105"), errors.codes());
    assertEquals(126_444_736_000_000_000L, checks.get(4).getTimeStarted());
    assertEquals(Map.of("reference", REFERENCE), branch.get("checks/" + CONTEXT));
  }

  @Test
  void noCheckStartsAfterABadArgumentOrAFailedLogon() {
    handler.TriggerLingeringObjects(connection(), list(check("branch", null), check(null, null)), errors);
    Machine.local().fail("impersonation.logon", 1326);
    handler.TriggerLingeringObjects(connection(), list(check("branch", null)), errors);

    assertEquals(List.of("80070057", "52e"), errors.codes());
    assertEquals(List.of(), branch.subjects("replication.verify"));
  }

  @Test
  void theProcessMayCheckButNotReadEvents() {
    NativeLingeringObjectDetails details = check("branch", null);
    try (ProcessTicket process = new ProcessTicket(ou.userWithPassword("Ann"))) {
      handler.TriggerLingeringObjects(process.connection(), list(details), errors);
      assertFalse(details.isError());
      handler.GetLingeringObjects(process.connection(), details, errors);
    }
    errors.assertOnly("SEVERE", "0", "tirn.reports.replication.native.error.no_creds");
    assertTrue(details.isError());
  }

  @Test
  void theCompletionEventComesOnlyWhenTheCheckHasFinished() {
    branch.set(CHANNEL, ALL, "found");
    NativeLingeringObjectDetails details = check("branch", null);
    details.setValuePathList(list("a", "b", "c", "d", "e", "nothing"));
    handler.GetLingeringObjectCompletionStatus(connection(), details, errors);
    assertEquals(List.of(), details.getEvents());

    branch.set(CHANNEL, COMPLETE, "done");
    branch.set(
        "events/done", "a", "string:Zoë", "b", "strings:y|x", "c", "int16:-5", "d", "uint16:65535", "e", "uint32:7");
    handler.GetLingeringObjectCompletionStatus(connection(), details, errors);

    assertEquals(List.of(Map.of("0", List.of("Zoë"), "1", List.of("y", "x"), "2", List.of("-5"), "3", List.of("65535"),
                     "4", List.of(), "5", List.of())),
        details.getEvents());
    assertFalse(details.isError());
    errors.assertNone();
  }

  @Test
  void eventsThatWereReadStayWhenTheReadingBreaksOff() {
    List<String> names = IntStream.range(0, 23).mapToObj(number -> "e" + number).collect(Collectors.toList());
    names.forEach(name -> branch.set("events/" + name, "name", "string:" + name));
    branch.set(CHANNEL, ALL, String.join(",", names));
    NativeLingeringObjectDetails details = check("branch", null);
    handler.GetLingeringObjects(connection(), details, errors);
    assertEquals(names, column(details.getEvents(), "0"));

    branch.fail("eventLog.render", "e0", 14).fail("eventLog.next", "e20", 1726);
    details = check("branch", null);
    handler.GetLingeringObjects(connection(), details, errors);

    assertEquals(names.subList(1, 20), column(details.getEvents(), "0"));
    assertEquals(List.of("WARNING", "SEVERE"), errors.severities());
    assertEquals(List.of(READING_KEY, READING_KEY), errors.keys());
    assertTrue(details.isError());
  }

  @Test
  void aMissingChannelIsAnErrorAndUnusableValuePathsAreNot() {
    NativeLingeringObjectDetails details = check("branch", null);
    handler.GetLingeringObjects(connection(), details, errors);
    errors.assertOnly("SEVERE", "3a9f", "tirn.reports.replication.native.error.binding_to_dc");
    assertTrue(details.isError());

    branch.set(CHANNEL, ALL, "found").fail("eventLog.select", 87);
    details = check("branch", null);
    handler.GetLingeringObjects(connection(), details, errors);
    assertEquals(List.of(Map.of()), details.getEvents());
    assertFalse(details.isError());
  }
}
