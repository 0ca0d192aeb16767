package natives.library;

import static java.nio.ByteOrder.LITTLE_ENDIAN;
import static natives.management.Specs.text;
import static org.junit.jupiter.api.Assertions.*;
import static support.DirectoryAce.*;
import static support.Values.*;

import java.nio.ByteBuffer;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.concurrent.Callable;
import java.util.concurrent.CyclicBarrier;
import java.util.concurrent.ExecutionException;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.Future;
import java.util.function.Consumer;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.Test;
import support.AdObject;
import support.ConnectionSettings;
import support.Machine;
import support.NativeTest;
import support.RecordedErrors;
import support.RecordingListener;

/** Sixteen threads call at once. Each has an account of its own, which alone may see and change one OU. */
@Tag("slow")
class ThreadsTest extends NativeTest {
  private static final int THREADS = 16;
  private static final int CALLS_PER_ROUND = 5;
  private static final int WARM_UP_ROUNDS = 4;
  private static final int ROUNDS = 2000 / THREADS / CALLS_PER_ROUND;
  /** Leaves room for what the JVM keeps as it compiles. */
  private static final int LEAK_LIMIT_BYTES_PER_CALL = 256;
  private static final int CONTAINER_INHERIT = 0x2;

  private final List<Worker> workers = new ArrayList<>();
  private AdObject homes;

  @BeforeAll
  void makeWorkers() {
    homes = sharedOu.ou("Homes");
    for (int number = 0; number < THREADS; number++) {
      workers.add(new Worker(number));
    }
  }

  @Test
  @Tag("windows")
  void eachAccountSeesAndChangesOnlyItsOwnOuAndOwnsWhatItCreates() throws InterruptedException {
    together(worker -> {
      worker.report();
      worker.create("Hire");
      worker.changeOwnUser();
      worker.failToChangeTheNeighbours();
      worker.walk("Hire");
    });

    for (Worker worker : workers) {
      AdObject hire = worker.home.child("Hire");
      assertArrayEquals(worker.account.bytes("objectSid"), ownerOf(hire));
      assertEquals(worker.title(), worker.user.get("title"));
      hire.delete();
    }
  }

  @Test
  void thousandsOfCallsKeepTheirIdentityAndLeaveNothingBehind() throws Exception {
    for (Worker worker : workers) {
      worker.server =
          Machine.create("fs" + worker.number + ".example.test").folder("C:\\Data").share("Data", "C:\\Data");
    }
    runRounds(WARM_UP_ROUNDS);
    ProcessUsage before = ProcessUsage.atRest();
    runRounds(ROUNDS);
    ProcessUsage after = ProcessUsage.atRest();

    String figures = "before: " + before + "; after: " + after;
    System.out.println(figures);
    long bytesPerCall = (after.kilobytes - before.kilobytes) * 1024 / (ROUNDS * THREADS * CALLS_PER_ROUND);
    assertTrue(bytesPerCall < LEAK_LIMIT_BYTES_PER_CALL, figures);
    assertTrue(after.descriptors.size() <= before.descriptors.size(), figures);
    for (Worker worker : workers) {
      assertEquals(worker.title(), worker.user.get("title"));
      assertEquals(list("EXAMPLE\\" + worker.account.account()), worker.server.identities("files."));
      assertEquals(WARM_UP_ROUNDS + ROUNDS, worker.server.list("C:\\Data").size());
    }
    Machine local = Machine.local();
    assertEquals(sorted(local.subjects("impersonation.begin")), sorted(local.subjects("impersonation.revert")));
  }

  /** Every other round is over SSL. */
  private void runRounds(int rounds) throws InterruptedException {
    together(worker -> {
      for (int round = 0; round < rounds; round++) {
        worker.connection.with("SSL", String.valueOf((worker.number + round) % 2 == 0));
        worker.report();
        worker.changeOwnUser();
        worker.makeFolder();
        worker.failToChangeTheNeighbours();
        worker.walk();
      }
      worker.connection.with("SSL", "false");
    });
    assertNoPasswordLeaked();
    log.clear();
  }

  /** The threads end with the work, because malloc counts the blocks that a living thread has cached as in use. */
  private void together(Consumer<Worker> work) throws InterruptedException {
    CyclicBarrier start = new CyclicBarrier(THREADS);
    List<Callable<Void>> tasks = new ArrayList<>();
    for (Worker worker : workers) {
      tasks.add(() -> {
        start.await();
        work.accept(worker);
        return null;
      });
    }
    ExecutorService threads = Executors.newFixedThreadPool(THREADS);
    List<Future<Void>> outcomes = threads.invokeAll(tasks);
    threads.shutdown();
    for (Future<Void> outcome : outcomes) {
      try {
        outcome.get();
      } catch (ExecutionException e) {
        fail(e.getCause().toString(), e.getCause());
      }
    }
  }

  private static byte[] ownerOf(AdObject object) {
    byte[] descriptor = object.descriptor(AdObject.OWNER);
    int start = ByteBuffer.wrap(descriptor).order(LITTLE_ENDIAN).getInt(4);
    return Arrays.copyOfRange(descriptor, start, start + 8 + 4 * descriptor[start + 1]);
  }

  /** Its calls use only what the constructor has read, since the threads share one JNDI connection. */
  private final class Worker {
    final int number;
    final AdObject account;
    final AdObject home;
    final AdObject user;
    final AdObject team;
    final String userName;
    final String newAccount = unique("hire");
    final ConnectionSettings connection;
    final String userSid;
    Machine server;
    int changes;

    Worker(int number) {
      this.number = number;
      account = sharedOu.userWithPassword("Worker" + number);
      connection = connection().as(account);
      home = protect(homes.ou("Home" + number), ace(ALLOW, CONTAINER_INHERIT, FULL_CONTROL, account.sid()),
          ace(ALLOW, CONTAINER_INHERIT, FULL_CONTROL, DC1.wellKnown("Domain Admins").sid()));
      userName = "User" + number;
      user = home.user(userName);
      userSid = user.sid();
      team = home.group("Team").addMembers(user);
    }

    String title() {
      return "Change " + changes + " by " + number;
    }

    void report() {
      RecordingListener rows = new RecordingListener();
      succeed(errors -> handler.GetUsers(connection, homes.dn(), list("cn", "memberOf"), rows, errors));
      assertEquals(userName, value(rows.onlyRow(), "cn"));
      assertHolds(column((List<?>) rows.onlyRow().get("memberOf"), "distinguishedName"), team);
    }

    void walk(String... hires) {
      RecordingListener rows = new RecordingListener();
      succeed(errors
          -> handler.GetAdvGrpMembers(
              connection, team.dn(), list("cn"), list("user"), properties(), null, false, rows, errors));
      List<String> expected = list(hires);
      expected.add(userName);
      rows.assertColumn("cn", expected.toArray());
    }

    void create(String name) {
      succeed(errors
          -> handler.AddUser(connection, home.dn(), name, newAccount, AdObject.USER_PASSWORD, null, null, null, null,
              list(team.dn()), null, null, null, newAccount + "@example.test", errors));
    }

    void changeOwnUser() {
      changes++;
      RecordingListener echo = new RecordingListener();
      succeed(errors -> setTitle(userSid, echo, errors));
      assertEquals(title(), value(echo.onlyRow(), "title"));
    }

    void failToChangeTheNeighbours() {
      RecordedErrors errors = new RecordedErrors();
      setTitle(workers.get((number + 1) % THREADS).userSid, null, errors);
      assertEquals(list("80072030"), errors.codes(), "a stranger cannot even see the user");
    }

    void makeFolder() {
      succeed(errors -> handler.CreateFolder(connection, server.unc("Data", title()), errors));
    }

    private void setTitle(String sid, RecordingListener echo, RecordedErrors errors) {
      management.ModifyUser(
          connection, sid, null, null, list(text("title", title())), null, null, list("title"), echo, errors);
    }

    private void succeed(Consumer<RecordedErrors> call) {
      RecordedErrors errors = new RecordedErrors();
      call.accept(errors);
      errors.assertNone();
    }
  }
}
