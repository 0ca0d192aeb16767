package natives.core;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static support.Controller.DC1;
import static support.Values.list;
import static support.Values.properties;

import java.time.Instant;
import java.util.List;
import org.junit.jupiter.api.Test;
import support.AdObject;
import support.Machine;
import support.NativeTest;

/** What the core asks of machines, not of the directory. */
class MachineQueriesTest extends NativeTest {
  private static final long UNIX_EPOCH_SECONDS = 11_644_473_600L;

  @Test
  void theControllersClockIsAskedAsTheSessionsAccountOrNotAtAll() {
    Instant time = Instant.parse("2040-02-29T12:00:00Z");
    Machine controller = Machine.of(DC1).clock(time);

    assertEquals(time.getEpochSecond(), controllerSeconds());
    Machine.local().fail("impersonation.logon", 1326);
    assertEquals(Instant.now().getEpochSecond(), controllerSeconds(), 60);
    assertEquals(List.of("EXAMPLE\\Administrator"), controller.identities("clock.read"));

    Machine.local().heal();
    controller.fail("clock.read", 5);
    assertEquals(Instant.now().getEpochSecond(), controllerSeconds(), 60);
  }

  @Test
  void terminalServicesSettingsFollowTheAccountName() {
    AdObject ann = ou.user("Ann");
    Machine.of(DC1).terminalServices(ann.account(), "tsHomeDir", "H:\\ann", "tsAllowLogon", 0);

    handler.GetUsers(connection(), ou.dn(),
        list("tsProfilePath", "sAMAccountName", "tsHomeDir", "tsAllowLogon", "tsModemCallbackSettings"), listener,
        errors);

    assertEquals(
        properties("sAMAccountName", list(ann.account()), "tsHomeDir", list("H:\\ann"), "tsAllowLogon", list("0")),
        listener.onlyRow());
  }

  @Test
  void theLocalMachineIsProbed() {
    String frameworks = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\NET Framework Setup\\NDP\\";
    Machine.local()
        .locale(0x407, -60)
        .registryValue(frameworks + "v4\\Full", "Install", 1)
        .registryValue(frameworks + "v3.5", "Install", 0)
        .registryKey(frameworks + "v3.0");

    assertEquals(0x407, handler.GetLocaleID(0, 0, null));
    assertEquals(0x409, handler.GetLocaleID(9, 1, null));
    assertEquals(-60, handler.GetTimeZoneBias(null));
    assertEquals(properties("DotNet_4_Full", 1, "DotNet_3_5_Install", 0), handler.GetDotNetFrameworkRegValue());
  }

  private long controllerSeconds() {
    return handler.GetDcCurrentTime(connection(), errors) / 10_000_000 - UNIX_EPOCH_SECONDS;
  }
}
