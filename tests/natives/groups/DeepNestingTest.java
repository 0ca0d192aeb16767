package natives.groups;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static support.Values.list;
import static support.Values.properties;
import static support.Values.values;

import java.util.ArrayList;
import java.util.concurrent.FutureTask;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.Test;
import support.NativeTest;
import support.TestDomain;

/** A chain of groups that is deeper than the limit, walked on a thread with a quarter of the usual stack. */
@Tag("slow")
class DeepNestingTest extends NativeTest {
  private static final int NESTED = 1003;
  /** The group below the last one that is walked still gets its row. */
  private static final int REPORTED = 1002;
  private static final long STACK_BYTES = 256 * 1024;
  private static final String LIMIT_KEY = "tirn.reports.ntfs.native.failure.nested_path_limit_exceed";
  private static final ArrayList<String> ATTRIBUTES = list("cn", "objectClass", "distinguishedName");

  @BeforeAll
  void makeChain() {
    StringBuilder ldif = new StringBuilder();
    for (int depth = NESTED; depth >= 0; depth--) {
      ldif.append("dn: " + link(depth) + "\nchangetype: add\nobjectClass: group\n");
      ldif.append(depth < NESTED ? "member: " + link(depth + 1) + "\n\n" : "\n");
    }
    TestDomain.ldbmodify(ldif.toString());
  }

  @Test
  void theDetailedReportStopsAtTheLimit() throws Exception {
    run(()
            -> handler.GetAdvGrpMembers(
                connection(), link(0), ATTRIBUTES, list("group"), properties(), null, false, listener, errors));
    assertStoppedAtTheLimit(link(0));
  }

  @Test
  void theMigrationListingStopsAtTheLimit() throws Exception {
    run(()
            -> handler.GetBulkMigNestedMembers(
                connection(), list(link(0)), ATTRIBUTES, list("group"), listener, errors));
    assertStoppedAtTheLimit(link(0));
  }

  @Test
  void theExpansionStopsAtTheLimit() throws Exception {
    run(()
            -> handler.GetGroupBasedUsers(
                connection(), sharedOu.dn(), link(0), ATTRIBUTES, "false", "Groups", listener, errors));
    assertStoppedAtTheLimit(DC1.dnsName);
  }

  @Test
  void theWalkUpwardsHasNoLimit() throws Exception {
    run(() -> handler.GetNestedGroups(connection(), sharedOu.dn(), ATTRIBUTES, listener, link(NESTED), errors, false));
    errors.assertNone();
    assertEquals(NESTED, listener.rows().size());
  }

  @Test
  void theFolderReportsTellThatATrusteesGroupsAreIncomplete() throws Exception {
    String sid = DC1.object(link(NESTED)).sid();
    run(()
            -> assertEquals(
                REPORTED, values(handler.GetMemberOfForTrustee(connection(), list(sid), errors), sid).size()));
    errors.assertOnly("SEVERE", "", "tirn.reports.ntfs.native.failure.access_path_test");
  }

  private void assertStoppedAtTheLimit(String name) {
    assertEquals(REPORTED, listener.rows().size());
    assertEquals(name, errors.assertOnly("SEVERE", "", LIMIT_KEY).name);
  }

  private String link(int depth) {
    return sharedOu.child("Link" + depth).dn();
  }

  private static void run(Runnable call) throws Exception {
    log.disableDebug();
    FutureTask<Void> task = new FutureTask<>(call, null);
    new Thread(null, task, "small stack", STACK_BYTES).start();
    task.get();
  }
}
