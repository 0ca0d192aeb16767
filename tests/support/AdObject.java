package support;

import static java.nio.charset.StandardCharsets.UTF_16LE;

import java.nio.ByteBuffer;
import java.nio.ByteOrder;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collection;
import java.util.Collections;
import java.util.List;
import java.util.Locale;
import java.util.UUID;
import javax.naming.CompositeName;
import javax.naming.InvalidNameException;
import javax.naming.Name;
import javax.naming.NameNotFoundException;
import javax.naming.NamingEnumeration;
import javax.naming.NamingException;
import javax.naming.directory.Attribute;
import javax.naming.directory.Attributes;
import javax.naming.directory.BasicAttribute;
import javax.naming.directory.BasicAttributes;
import javax.naming.directory.DirContext;
import javax.naming.directory.ModificationItem;
import javax.naming.directory.SearchControls;
import javax.naming.directory.SearchResult;
import javax.naming.ldap.BasicControl;
import javax.naming.ldap.Control;
import javax.naming.ldap.LdapContext;
import javax.naming.ldap.Rdn;

/**
 * A directory object, made, changed and read through JNDI as the administrator. It holds only a name: every read asks
 * the directory.
 *
 * <p>{@code pairs} are attribute names and values in turn. A value is a text, number, boolean, byte array, AdObject
 * (its DN), a collection of these, or null for none.
 */
public final class AdObject {
  /** The password that {@link #userWithPassword} gives. */
  public static final String USER_PASSWORD = "Bb2-" + UUID.randomUUID();

  /** The parts of a security descriptor. */
  public static final int OWNER = 1, GROUP = 2, DACL = 4, SACL = 8;

  private static final Control TREE_DELETE = new BasicControl("1.2.840.113556.1.4.805");
  private static final Control SHOW_DELETED = new BasicControl("1.2.840.113556.1.4.417");
  private static final String DESCRIPTOR_PARTS = "1.2.840.113556.1.4.801";
  private static final int NORMAL_ACCOUNT = 0x200;
  private static final int WORKSTATION_ACCOUNT = 0x1000;

  private final Controller controller;
  private final String dn;

  AdObject(Controller controller, String dn) {
    this.controller = controller;
    this.dn = dn;
  }

  // ---- Making children ----

  public AdObject ou(String name, Object... pairs) {
    return create("organizationalUnit", name, pairs);
  }

  /** An enabled user without a password, with a unique sAMAccountName and userPrincipalName. */
  public AdObject user(String name, Object... pairs) {
    String account = accountFor(name);
    return create("user", name,
        join(pairs, "sAMAccountName", account, "userPrincipalName", account + "@" + controller.dnsName,
            "userAccountControl", NORMAL_ACCOUNT));
  }

  /** A user who can bind with {@link #USER_PASSWORD}. */
  public AdObject userWithPassword(String name, Object... pairs) {
    return user(name, join(pairs, "unicodePwd", quoted(USER_PASSWORD)));
  }

  /** A global security group, unless a groupType is given. */
  public AdObject group(String name, Object... pairs) {
    return create("group", name, join(pairs, "sAMAccountName", accountFor(name)));
  }

  public AdObject computer(String name, Object... pairs) {
    return create("computer", name,
        join(pairs, "sAMAccountName", accountFor(name) + "$", "userAccountControl", WORKSTATION_ACCOUNT));
  }

  public AdObject contact(String name, Object... pairs) {
    return create("contact", name, pairs);
  }

  /** Makes a child of any class. The name is not escaped; of two pairs for one attribute the later holds. */
  public AdObject create(String objectClass, String name, Object... pairs) {
    Attributes attributes = new BasicAttributes("objectClass", objectClass, true);
    for (Attribute attribute : attributes(pairs)) {
      attributes.remove(attribute.getID());
      if (attribute.size() > 0) {
        attributes.put(attribute);
      }
    }
    AdObject child = child(objectClass.equals("organizationalUnit") ? "OU" : "CN", name);
    ask(jndi -> jndi.createSubcontext(child.jndiName(), attributes).close());
    return child.current();
  }

  // ---- Names ----

  public String dn() {
    return dn;
  }

  public String name() {
    return get("name");
  }

  /** The sAMAccountName. */
  public String account() {
    return get("sAMAccountName");
  }

  /** DOMAIN\account. */
  public String logonName() {
    return controller.flatName + "\\" + account();
  }

  /** As in S-1-5-21-1-2-3-500. */
  public String sid() {
    ByteBuffer sid = ByteBuffer.wrap(bytes("objectSid"));
    StringBuilder text = new StringBuilder("S-1-").append(sid.getLong() & 0xffff_ffff_ffffL);
    for (sid.order(ByteOrder.LITTLE_ENDIAN); sid.hasRemaining();) {
      text.append('-').append(Integer.toUnsignedString(sid.getInt()));
    }
    return text.toString();
  }

  public int rid() {
    return Integer.parseInt(sid().replaceAll(".*-", ""));
  }

  /** As Windows writes it: in braces and capitals. */
  public String guid() {
    return "{" + uuid().toString().toUpperCase(Locale.ROOT) + "}";
  }

  /** The GUID, whose text is in small letters and has no braces. */
  public UUID uuid() {
    ByteBuffer guid = ByteBuffer.wrap(bytes("objectGUID")).order(ByteOrder.LITTLE_ENDIAN);
    long high = (long) guid.getInt() << 32 | (long) guid.getChar() << 16 | guid.getChar();
    return new UUID(high, guid.order(ByteOrder.BIG_ENDIAN).getLong());
  }

  public Controller controller() {
    return controller;
  }

  /** The same object as another controller holds it. */
  public AdObject on(Controller other) {
    return other.object(dn);
  }

  /** Names a child that need not exist, such as one that a native is to create. */
  public AdObject child(String name) {
    return child("CN", name);
  }

  public AdObject child(String type, String name) {
    return controller.object(type + "=" + Rdn.escapeValue(name) + "," + dn);
  }

  /** The same object named by its GUID, which follows it through moves, renames and deletion. */
  public AdObject byGuid() {
    return controller.object("<GUID=" + uuid() + ">");
  }

  /** The same object under the DN that the directory has for it now. */
  public AdObject current() {
    return controller.object(get("distinguishedName"));
  }

  // ---- Reading ----

  /** False also for a deleted object. */
  public boolean exists() {
    try {
      return get("isDeleted") == null;
    } catch (IllegalStateException e) {
      if (e.getCause() instanceof NameNotFoundException) {
        return false;
      }
      throw e;
    }
  }

  /** The first value, or null. */
  public String get(String attribute) {
    return getAll(attribute).stream().findFirst().orElse(null);
  }

  public long number(String attribute) {
    return Long.parseLong(get(attribute));
  }

  public List<String> getAll(String attribute) {
    return read(attribute, String.class, SHOW_DELETED);
  }

  /** The first value, or null. */
  public byte[] bytes(String attribute) {
    return allBytes(attribute).stream().findFirst().orElse(null);
  }

  public List<byte[]> allBytes(String attribute) {
    return read(attribute, byte[].class, SHOW_DELETED);
  }

  /** The self-relative security descriptor with its owner, group and DACL. */
  public byte[] descriptor() {
    return descriptor(OWNER | GROUP | DACL);
  }

  public byte[] descriptor(int parts) {
    return read("nTSecurityDescriptor", byte[].class, descriptorControl(parts)).get(0);
  }

  public List<AdObject> children() {
    return search("(objectClass=*)", SearchControls.ONELEVEL_SCOPE);
  }

  /** The objects of this subtree that match the filter. */
  public List<AdObject> find(String filter) {
    return search(filter, SearchControls.SUBTREE_SCOPE);
  }

  public boolean canBind(String password) {
    return controller.accepts(logonName(), password);
  }

  // ---- Changing ----

  /** Replaces the values of each attribute. */
  public AdObject set(Object... pairs) {
    return modify(DirContext.REPLACE_ATTRIBUTE, pairs);
  }

  public AdObject add(Object... pairs) {
    return modify(DirContext.ADD_ATTRIBUTE, pairs);
  }

  public AdObject remove(Object... pairs) {
    return modify(DirContext.REMOVE_ATTRIBUTE, pairs);
  }

  /** An object of the other forest joins as a foreign security principal. */
  public AdObject addMembers(AdObject... members) {
    List<String> names = new ArrayList<>();
    for (AdObject member : members) {
      names.add(member.controller.dnsName.equals(controller.dnsName) ? member.dn : "<SID=" + member.sid() + ">");
    }
    return add("member", names);
  }

  /** Joins the group and makes it the primary one, which leaves the former as an ordinary membership. */
  public AdObject setPrimaryGroup(AdObject group) {
    group.addMembers(this);
    return set("primaryGroupID", group.rid());
  }

  public AdObject setPassword(String password) {
    return set("unicodePwd", quoted(password));
  }

  /** Writes the named parts of a self-relative security descriptor. */
  public AdObject setDescriptor(int parts, byte[] descriptor) {
    return modify(
        DirContext.REPLACE_ATTRIBUTE, new Object[] {"nTSecurityDescriptor", descriptor}, descriptorControl(parts));
  }

  /** Moves or renames the object to a name that {@link #child} gave, and returns it there. */
  public AdObject moveTo(AdObject target) {
    ask(jndi -> jndi.rename(jndiName(), target.jndiName()));
    return target.current();
  }

  /** Deletes the object and all below it. */
  public void delete() {
    ask(jndi -> jndi.destroySubcontext(jndiName()), TREE_DELETE);
  }

  /** The DN. */
  @Override
  public String toString() {
    return dn;
  }

  @Override
  public boolean equals(Object other) {
    return other instanceof AdObject && dn.equalsIgnoreCase(((AdObject) other).dn);
  }

  @Override
  public int hashCode() {
    return dn.toLowerCase(Locale.ROOT).hashCode();
  }

  private interface Request {
    void send(LdapContext jndi) throws NamingException;
  }

  private void ask(Request request, Control... controls) {
    try {
      LdapContext jndi = controller.jndi();
      try {
        jndi.setRequestControls(controls);
        request.send(jndi);
      } finally {
        jndi.close();
      }
    } catch (NamingException e) {
      throw new IllegalStateException(dn + ": " + e.getMessage(), e);
    }
  }

  private <T> List<T> read(String attribute, Class<T> type, Control control) {
    List<T> values = new ArrayList<>();
    ask(jndi -> {
      if (type == byte[].class) {
        jndi.addToEnvironment("java.naming.ldap.attributes.binary", attribute);
      }
      Attribute found = jndi.getAttributes(jndiName(), new String[] {attribute}).get(attribute);
      if (found != null) {
        Collections.list(found.getAll()).forEach(value -> values.add(type.cast(value)));
      }
    }, control);
    return values;
  }

  private List<AdObject> search(String filter, int scope) {
    List<AdObject> found = new ArrayList<>();
    ask(jndi -> {
      NamingEnumeration<SearchResult> results =
          jndi.search(jndiName(), filter, new SearchControls(scope, 0, 0, new String[0], false, false));
      Collections.list(results).forEach(result -> found.add(controller.object(result.getNameInNamespace())));
    });
    return found;
  }

  private AdObject modify(int operation, Object[] pairs, Control... controls) {
    ModificationItem[] changes = attributes(pairs)
                                     .stream()
                                     .map(attribute -> new ModificationItem(operation, attribute))
                                     .toArray(ModificationItem[] ::new);
    ask(jndi -> jndi.modifyAttributes(jndiName(), changes), controls);
    return this;
  }

  /** As a plain text, JNDI would split the DN at each slash. */
  private Name jndiName() throws InvalidNameException {
    return new CompositeName().add(dn);
  }

  private static List<Attribute> attributes(Object[] pairs) {
    List<Attribute> attributes = new ArrayList<>();
    for (int i = 0; i < pairs.length; i += 2) {
      Attribute attribute = new BasicAttribute((String) pairs[i], true);
      Object given = pairs[i + 1] == null ? List.of() : pairs[i + 1];
      for (Object value : given instanceof Collection ? (Collection<?>) given : List.of(given)) {
        attribute.add(value instanceof byte[] ? value
                : value instanceof Boolean    ? value.toString().toUpperCase(Locale.ROOT)
                                              : value.toString());
      }
      attributes.add(attribute);
    }
    return attributes;
  }

  private static Object[] join(Object[] pairs, Object... defaults) {
    Object[] all = Arrays.copyOf(defaults, defaults.length + pairs.length);
    System.arraycopy(pairs, 0, all, defaults.length, pairs.length);
    return all;
  }

  private static String accountFor(String name) {
    String letters = name.replaceAll("[^A-Za-z0-9]", "").toLowerCase(Locale.ROOT);
    return TestDomain.unique(letters.isEmpty() ? "x" : letters.substring(0, Math.min(letters.length(), 10)));
  }

  private static byte[] quoted(String password) {
    return ('"' + password + '"').getBytes(UTF_16LE);
  }

  private static Control descriptorControl(int parts) {
    return new BasicControl(DESCRIPTOR_PARTS, true, new byte[] {0x30, 3, 2, 1, (byte) parts});
  }
}
