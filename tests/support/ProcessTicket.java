package support;

import java.nio.file.Files;
import java.nio.file.Path;

/** While it is open, the Linux process is a user that {@link AdObject#userWithPassword} made in example.test. */
public final class ProcessTicket implements AutoCloseable {
  private static final String FETCH = String.join(";", "import sys", "from samba import credentials, param",
      "settings = param.LoadParm()", "settings.load_default()", "own = credentials.Credentials()",
      "own.guess(settings)", "own.parse_string(sys.argv[1])", "own.get_named_ccache(settings, sys.argv[2])");

  private final Path cache = Path.of(System.getenv("KRB5CCNAME").replace("FILE:", ""));

  public ProcessTicket(AdObject user) {
    TestDomain.run(
        "/usr/bin/python3", "-c", FETCH, user.account() + "@EXAMPLE.TEST%" + AdObject.USER_PASSWORD, "FILE:" + cache);
  }

  /** Settings that name no user. */
  public ConnectionSettings connection() {
    return Controller.DC1.connection().without("IS_AUTHENTICATION_REQUIRED");
  }

  @Override
  public void close() {
    MachineFiles.io(() -> Files.deleteIfExists(cache));
  }
}
