package support;

import static org.junit.jupiter.api.Assertions.assertFalse;

import com.brimstaff.kol.vekt.common.server.ADHandler;
import com.brimstaff.kol.vekt.common.server.ADHandlerForMgmt;
import com.brimstaff.kol.vekt.common.server.ADHandlerGPO;
import java.util.List;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.BeforeEach;

/** The base of every test of natives. Each test starts with a new listener, no errors and an empty log. */
public abstract class NativeTest extends DirectoryTest {
  protected static final ADHandler handler = new ADHandler();
  protected static final ADHandlerForMgmt management = new ADHandlerForMgmt();
  protected static final ADHandlerGPO groupPolicy = new ADHandlerGPO();
  protected static final RecordedLog log = RecordedLog.INSTANCE;

  protected RecordingListener listener = new RecordingListener();
  protected RecordedErrors errors = new RecordedErrors();

  /** New settings for DC1, as the administrator and without SSL. */
  protected static ConnectionSettings connection() {
    return DC1.connection();
  }

  @BeforeAll
  protected final void initializeLibrary() {
    handler.InitializeClassIDs();
  }

  /** Also for a test that makes several calls and looks at each alone. */
  @BeforeEach
  protected final void reset() {
    listener = new RecordingListener();
    errors = new RecordedErrors();
    log.clear();
  }

  @BeforeEach
  protected final void calmMachines() {
    Machine.forgetFailuresAndJournals();
  }

  @AfterEach
  protected final void assertNoPasswordLeaked() {
    for (String password : List.of(TestDomain.PASSWORD, AdObject.USER_PASSWORD)) {
      log.assertLacks(password);
      assertFalse(errors.toString().contains(password), "a password reached an error entry");
    }
  }
}
