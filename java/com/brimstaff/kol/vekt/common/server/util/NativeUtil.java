package com.brimstaff.kol.vekt.common.server.util;

import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.util.ArrayList;
import java.util.Comparator;
import java.util.List;
import java.util.Properties;
import javax.naming.InvalidNameException;
import javax.naming.ldap.LdapName;

/** Services that the library asks of Java. */
public final class NativeUtil {
  private NativeUtil() {}

  /** Returns the unescaped value of the name's first component, or the text itself if it is no distinguished name. */
  public static String getCNFromDN(String distinguishedName) {
    LdapName name = parse(distinguishedName);
    return name.isEmpty() ? distinguishedName : name.getRdn(name.size() - 1).getValue().toString();
  }

  /** Returns the distinguished names of the OUs, deepest first, and files each row under its name in {@code byName}. */
  public static ArrayList<String> sortOUPropList(ArrayList<Properties> rows, Properties byName) {
    ArrayList<String> names = new ArrayList<>();
    for (Properties row : rows) {
      String name = (String) ((List<?>) row.get("linkedObjDN")).get(0);
      names.add(name);
      byName.put(name, row);
    }
    names.sort(Comparator.comparingInt((String name) -> parse(name).size()).reversed());
    return names;
  }

  /** Takes an OU, and every OU above it, out of a list of distinguished names. */
  public static void removeParentOus(String ou, ArrayList<String> names) {
    LdapName child = parse(ou);
    names.removeIf(name -> child.startsWith(parse(name)));
  }

  /** Calls the listener's public method that has this name and takes this many arguments. */
  public static Object callAnyListenerMethod(Object listener, String name, Object[] arguments) throws Throwable {
    for (Method method : listener.getClass().getMethods()) {
      if (method.getName().equals(name) && method.getParameterCount() == arguments.length) {
        method.trySetAccessible(); // The listener's class need not be public.
        try {
          return method.invoke(listener, arguments);
        } catch (InvocationTargetException e) {
          throw e.getCause();
        }
      }
    }
    throw new NoSuchMethodException(listener.getClass().getName() + "." + name);
  }

  /** A malformed name counts as the empty one. */
  private static LdapName parse(String distinguishedName) {
    try {
      return new LdapName(distinguishedName);
    } catch (InvalidNameException | IllegalArgumentException e) {
      return new LdapName(List.of());
    }
  }
}
