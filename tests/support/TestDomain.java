package support;

import static java.nio.charset.StandardCharsets.UTF_8;

import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.io.UncheckedIOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.security.GeneralSecurityException;
import java.security.KeyStore;
import java.security.cert.CertificateFactory;
import java.util.ArrayList;
import java.util.List;
import java.util.Objects;
import java.util.concurrent.ThreadLocalRandom;
import java.util.concurrent.atomic.AtomicInteger;
import javax.net.ssl.SSLContext;
import javax.net.ssl.TrustManagerFactory;

/** The instance of scripts/domain beside which this JVM runs: its files, its secrets and Samba's tools. */
public final class TestDomain {
  public static final Path FOLDER =
      Path.of(Objects.requireNonNull(System.getenv("VEKT_DOMAIN"), "run tests with scripts/test-natives"));

  /** Of both administrators, and of {@link #SERVER_KEY_STORE}. */
  public static final String PASSWORD = read(FOLDER.resolve("password"));

  /** The controllers' key and certificate as PKCS 12. */
  public static final Path SERVER_KEY_STORE = FOLDER.resolve("tls/server.p12");

  private static final String RUN = Integer.toString(ThreadLocalRandom.current().nextInt(1 << 21, 1 << 25), 36);
  private static final AtomicInteger names = new AtomicInteger();
  private static boolean authorityTrusted;

  private TestDomain() {}

  /** Appends up to nine characters, so that no other test or earlier run has used the name. */
  public static String unique(String name) {
    return name + "-" + RUN + Integer.toString(names.getAndIncrement(), 36);
  }

  /** Runs samba-tool on the database of DC1 and returns its output. Linux only. */
  public static String sambaTool(String... arguments) {
    List<String> command = new ArrayList<>(List.of("samba-tool"));
    command.addAll(List.of(arguments));
    return run(command, "");
  }

  /** The option that makes a Samba tool log on as the administrator. */
  public static String credentials() {
    return "-UAdministrator%" + PASSWORD;
  }

  /** Applies LDIF straight to the database of DC1, for what LDAP refuses to write. Linux only. */
  public static void ldbmodify(String ldif, String... options) {
    List<String> command = new ArrayList<>(List.of("ldbmodify", "-H", "/var/lib/samba/private/sam.ldb"));
    command.addAll(List.of(options));
    run(command, ldif);
  }

  /** Runs a program, which must succeed, and returns its output. Linux only. */
  public static String run(String... command) {
    return run(List.of(command), "");
  }

  /** Makes the JVM's default TLS context trust the test CA. */
  public static synchronized void trustAuthority() {
    if (authorityTrusted) {
      return;
    }
    try (InputStream pem = Files.newInputStream(FOLDER.resolve("tls/ca.pem"))) {
      KeyStore store = KeyStore.getInstance("PKCS12");
      store.load(null, null);
      store.setCertificateEntry("ca", CertificateFactory.getInstance("X.509").generateCertificate(pem));
      TrustManagerFactory trust = TrustManagerFactory.getInstance("PKIX");
      trust.init(store);
      SSLContext tls = SSLContext.getInstance("TLSv1.2");
      tls.init(null, trust.getTrustManagers(), null);
      SSLContext.setDefault(tls);
      authorityTrusted = true;
    } catch (IOException | GeneralSecurityException e) {
      throw new IllegalStateException(e);
    }
  }

  static String script() {
    return System.getProperty("vekt.root") + "/scripts/domain";
  }

  private static String run(List<String> command, String input) {
    try {
      ProcessBuilder builder = new ProcessBuilder(command).redirectErrorStream(true);
      builder.environment().remove("LD_PRELOAD"); // Samba's tools do not run under ASan.
      Process process = builder.start();
      try (OutputStream stdin = process.getOutputStream()) {
        stdin.write(input.getBytes(UTF_8));
      }
      String output = new String(process.getInputStream().readAllBytes(), UTF_8);
      if (process.waitFor() != 0) {
        throw new IllegalStateException(command.get(0) + " failed: " + output);
      }
      return output;
    } catch (IOException | InterruptedException e) {
      throw new IllegalStateException(e);
    }
  }

  private static String read(Path file) {
    try {
      return Files.readString(file);
    } catch (IOException e) {
      throw new UncheckedIOException(e);
    }
  }
}
