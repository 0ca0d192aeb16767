package support;

import java.nio.file.Path;
import java.util.Hashtable;
import java.util.Locale;
import javax.naming.AuthenticationException;
import javax.naming.Context;
import javax.naming.NamingException;
import javax.naming.ldap.InitialLdapContext;
import javax.naming.ldap.LdapContext;

/** The controllers of the test network. The directory always lists all three, but only DC1 always runs. */
public enum Controller {
  DC1("dc1", "example.test"),
  /** The second controller of example.test. It learns of changes only through {@link #replicateFrom}. */
  DC2("dc2", "example.test"),
  /** The controller of a second forest; it and example.test trust each other. */
  PARTNER("dc3", "partner.test");

  public final String host;
  public final String dnsName;
  public final String flatName;
  public final String baseDn;
  public final String configurationDn;
  public final String schemaDn;

  private LdapContext context;
  private boolean started;

  Controller(String name, String dnsName) {
    this.dnsName = dnsName;
    host = name + "." + dnsName;
    flatName = dnsName.substring(0, dnsName.indexOf('.')).toUpperCase(Locale.ROOT);
    baseDn = "DC=" + dnsName.replace(".", ",DC=");
    configurationDn = "CN=Configuration," + baseDn;
    schemaDn = "CN=Schema," + configurationDn;
  }

  /** Starts the controller if need be. It runs until {@link #stop} or the end of the test class. Linux only. */
  public synchronized Controller start() {
    if (this != DC1 && !started) {
      TestDomain.run(TestDomain.script(), "up", folderName());
      started = true;
    }
    return this;
  }

  public synchronized void stop() {
    if (started) {
      context = null;
      started = false;
      TestDomain.run(TestDomain.script(), "down", folderName());
    }
  }

  /** Fetches the domain partition's changes from the other controller. */
  public void replicateFrom(Controller source) {
    String[] command = {"drs", "replicate", start().host, source.start().host, baseDn, TestDomain.credentials()};
    try {
      TestDomain.sambaTool(command);
    } catch (IllegalStateException e) {
      // A controller that ran through an earlier class keeps its connection to the partner of that class, which has
      // been stopped since, and the first request over it fails.
      if (!e.getMessage().contains("WERR_NETNAME_DELETED")) {
        throw e;
      }
      TestDomain.sambaTool(command);
    }
  }

  /** The settings that make a native work on this controller, as the administrator and without SSL. */
  public ConnectionSettings connection() {
    return new ConnectionSettings(this);
  }

  /** The domain object. */
  public AdObject root() {
    return object(baseDn);
  }

  /** Names an object, which need not exist, by its DN or as {@code <GUID=...>} or {@code <SID=...>}. */
  public AdObject object(String dn) {
    return new AdObject(this, dn);
  }

  /** An object of the Users container, such as "Domain Users" or "Administrator". */
  public AdObject wellKnown(String name) {
    return object("CN=" + name + ",CN=Users," + baseDn);
  }

  /** The folder behind the SYSVOL share; policies are in {@code <dnsName>/Policies}. */
  public Path sysvol() {
    return TestDomain.FOLDER.resolve(folderName()).resolve("lib/sysvol");
  }

  /** Whether an account of this domain, named by DN, UPN or DOMAIN\name, can bind with the password. */
  public boolean accepts(String user, String password) {
    try {
      bind(host, user, password).close();
      return !password.isEmpty(); // That would have been an anonymous bind.
    } catch (AuthenticationException e) {
      return false;
    } catch (NamingException e) {
      throw new IllegalStateException(e);
    }
  }

  /** A view of the administrator's JNDI connection, whose controls and environment the caller may change. */
  public synchronized LdapContext jndi() throws NamingException {
    if (context == null) {
      context = start().jndiThrough(host);
    }
    return context.newInstance(null);
  }

  /** A new connection of the administrator to a host, or host:port, that leads to this controller. */
  public LdapContext jndiThrough(String front) throws NamingException {
    return bind(front, "Administrator@" + dnsName, TestDomain.PASSWORD);
  }

  private static LdapContext bind(String host, String user, String password) throws NamingException {
    TestDomain.trustAuthority();
    Hashtable<String, Object> environment = new Hashtable<>();
    environment.put(Context.INITIAL_CONTEXT_FACTORY, "com.sun.jndi.ldap.LdapCtxFactory");
    environment.put(Context.PROVIDER_URL, "ldaps://" + host);
    environment.put(Context.SECURITY_PRINCIPAL, user);
    environment.put(Context.SECURITY_CREDENTIALS, password);
    environment.put("java.naming.ldap.version", "3");
    return new InitialLdapContext(environment, null);
  }

  private String folderName() {
    return name().toLowerCase(Locale.ROOT);
  }
}
