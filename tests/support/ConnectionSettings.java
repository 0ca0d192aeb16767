package support;

import java.util.Properties;
import java.util.Set;

/** The first argument of most natives. Each method changes these settings and returns them. */
public final class ConnectionSettings extends Properties {
  private static final long serialVersionUID = 1;

  private static final Set<String> README_KEYS = Set.of("DOMAIN_NAME", "DOMAIN_CONTROLLER_LIST",
      "DEFAULT_NAMING_CONTEXT", "IS_AUTHENTICATION_REQUIRED", "USER_DISTINGUISHED_NAME", "PASSWORD");

  ConnectionSettings(Controller controller) {
    put("DOMAIN_NAME", controller.dnsName);
    put("DOMAIN_DNS_NAME", controller.dnsName);
    put("DOMAIN_FLAT_NAME", controller.flatName);
    put("DOMAIN_SID", controller.root().sid());
    put("DOMAIN_FUNCTIONAL_LEVEL", "Windows Server 2008 R2");
    put("DEFAULT_NAMING_CONTEXT", controller.baseDn);
    put("ROOT_DOMAIN_NAMING_CONTEXT", controller.baseDn);
    put("CONFIGURATION_NAMING_CONTEXT", controller.configurationDn);
    put("SCHEMA_NAMING_CONTEXT", controller.schemaDn);
    put("GC_LIST", Values.list(controller.host));
    put("IS_AUTHENTICATION_REQUIRED", "true");
    put("ACCOUNT_LOOKUP_STATUS", 1);
    put("SSL", "false");
    controllers(controller.host);
    as(controller.wellKnown("Administrator")).password(TestDomain.PASSWORD);
  }

  public ConnectionSettings ssl() {
    return with("SSL", "true");
  }

  /** The hosts to try, in this order. */
  public ConnectionSettings controllers(String... hosts) {
    return with("DOMAIN_CONTROLLER_LIST", Values.list(hosts));
  }

  /** Works as a user that {@link AdObject#userWithPassword} made. */
  public ConnectionSettings as(AdObject user) {
    return with("USER_DOMAIN_NAME", user.controller().flatName)
        .with("USER_NAME", user.account())
        .with("USER_DISTINGUISHED_NAME", user.dn().matches(".*[\\\\@].*") ? user.logonName() : user.dn())
        .password(AdObject.USER_PASSWORD);
  }

  /** Keeps only the six keys of the README's example, which name the account as DOMAIN\\account. */
  public ConnectionSettings onlyTheReadmeKeys() {
    with("USER_DISTINGUISHED_NAME", get("USER_DOMAIN_NAME") + "\\" + get("USER_NAME"));
    keySet().retainAll(README_KEYS);
    return this;
  }

  public ConnectionSettings password(String password) {
    return with("PASSWORD", password);
  }

  public ConnectionSettings with(String key, Object value) {
    put(key, value);
    return this;
  }

  public ConnectionSettings without(String key) {
    remove(key);
    return this;
  }
}
