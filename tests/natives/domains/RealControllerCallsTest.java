package natives.domains;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNull;
import static org.junit.jupiter.api.Assertions.assertTrue;
import static support.Controller.DC1;
import static support.Values.list;

import com.brimstaff.kol.vekt.common.server.replication.NativeLingeringObjectDetails;
import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.Test;
import support.Hosts;
import support.Machine;
import support.NativeTest;

/** What the DLL can do for real under Wine too: local services, and the calls that reach the directory. */
@Tag("windows")
class RealControllerCallsTest extends NativeTest {
  private static final String BINDING_KEY = "tirn.reports.replication.native.error.binding_to_dc";
  /** Wine has a service of this name. */
  private static final String SERVICE = "Spooler";

  @Test
  void configuresAndStartsALocalService() {
    Machine.local().service(SERVICE);

    handler.SetServiceStartupType(SERVICE, true);
    assertEquals("automatic", handler.GetServiceStartupType(SERVICE, null));
    handler.SetServiceStartupType(SERVICE, false);
    handler.SetServiceStartupType(null, true);
    assertEquals("manual", handler.GetServiceStartupType(SERVICE, null));
    assertEquals("disabled", handler.GetServiceStartupType(null, null));
    assertNull(handler.GetServiceStartupType("Missing", null));

    assertTrue(handler.StartService(null, SERVICE));
    assertFalse(handler.StartService(null, "Missing"));
  }

  @Test
  void reportsTheLdapResultOfARefusedRemoval() {
    handler.DeleteLingeringObject(connection(), DC1.host, "<GUID=1>:<GUID=2>", errors);
    assertEquals(DC1.host,
        errors.assertOnly("SEVERE", "35", "tirn.replication.lingering_object_report.mgmt.remove_object_error").name);

    reset();
    handler.DeleteLingeringObject(connection(), Hosts.REFUSING, "value", errors);
    errors.assertOnly("SEVERE", "51", BINDING_KEY);
    log.assertContains("error in ldap connect 81");

    reset();
    handler.DeleteLingeringObject(connection(), "", "value", errors);
    errors.assertOnly("SEVERE", "59", BINDING_KEY);
  }

  @Test
  void neverReadsTheLocalEventLogInPlaceOfAControllers() {
    for (String controller : list(Hosts.UNKNOWN, "")) {
      reset();
      Machine.local().set("channels/System", "*", "local");
      NativeLingeringObjectDetails details = new NativeLingeringObjectDetails();
      details.setBindingDC(controller);
      details.setEvtPath("System");
      details.setEvtQueryAll("*");

      handler.GetLingeringObjects(connection(), details, errors);

      assertEquals(BINDING_KEY, errors.only().key);
      assertTrue(details.isError());
      assertEquals(list(), details.getEvents());
    }
  }
}
