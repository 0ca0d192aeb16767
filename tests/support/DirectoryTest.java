package support;

import org.junit.jupiter.api.AfterAll;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.TestInstance;

/** A test class with an OU of its own in the test domain. One instance runs all its tests, one after the other. */
@TestInstance(TestInstance.Lifecycle.PER_CLASS)
public abstract class DirectoryTest {
  protected static final Controller DC1 = Controller.DC1;
  protected static final Controller DC2 = Controller.DC2;
  protected static final Controller PARTNER = Controller.PARTNER;

  /** For what a {@code @BeforeAll} method makes for all tests of the class. */
  protected AdObject sharedOu;

  /** Empty at the start of each test, and not below {@link #sharedOu}. */
  protected AdObject ou;

  private AdObject classOu;
  private int tests;

  /** Makes a name that must be unique in the whole domain, also when the test is run again. */
  protected static String unique(String name) {
    return TestDomain.unique(name);
  }

  @BeforeAll
  protected final void makeClassOu() {
    classOu = DC1.root().ou(unique(getClass().getSimpleName()));
    sharedOu = classOu.ou("Shared");
  }

  /** The OU below which the class makes everything. */
  protected final AdObject classOu() {
    return classOu;
  }

  @BeforeEach
  protected final void makeTestOu() {
    ou = classOu.ou("Test" + ++tests);
  }

  @AfterAll
  protected final void stopOtherControllers() {
    DC2.stop();
    PARTNER.stop();
  }
}
