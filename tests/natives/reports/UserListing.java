package natives.reports;

import support.NativeTest;

/** The base of the tests that run one user report after another and look at who is listed. */
abstract class UserListing extends NativeTest {
  protected static final String BIND_FAILURE = "tirn.reports.native.failure.authentication";

  /** Asserts that the last report had no error and rows with just these common names, and readies the next. */
  protected void assertListed(Object... names) {
    errors.assertNone();
    listener.assertColumn("cn", names);
    reset();
  }

  /** A container that no report can open. */
  protected String nowhere() {
    return ou.child("OU", "Nowhere").dn();
  }

  protected void assertMissingContainerReported() {
    errors.assertOnly("SEVERE", "80072030", BIND_FAILURE);
    listener.assertColumn("cn");
    reset();
  }
}
