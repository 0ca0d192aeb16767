package natives.management;

import static support.Values.list;
import static support.Values.properties;

import java.util.Properties;

/** The records in which the server describes writes. */
public final class Specs {
  static final long DN = 1, STRING = 3, BOOLEAN = 6, INTEGER = 7, OCTETS = 8, TIME = 9, LARGE_INTEGER = 10;
  static final long CLEAR = 1, APPEND = 3, DELETE = 4;

  private Specs() {}

  /** A record without a control code, which replaces. */
  static Properties record(long type, String attribute, Object... values) {
    return properties("DATA_HANDLER_TYPE", type, "ATTRIB_LDAP_NAME", attribute, "ATTRIB_VALUE_COUNT",
        (long) values.length, "ATTRIB_VALUE", values.length == 1 ? values[0] : list(values));
  }

  public static Properties text(String attribute, String... values) {
    return record(STRING, attribute, (Object[]) values);
  }

  static Properties text(long control, String attribute, String... values) {
    Properties record = text(attribute, values);
    record.put("DW_CONTROL_CODE", control);
    return record;
  }

  public static Properties flags(String attribute, int set, int clear) {
    return masks(INTEGER, attribute, set, clear);
  }

  public static Properties winNT(String property, int set, int clear) {
    return masks(STRING, property, set, clear);
  }

  static Properties terminal(String setting, String value) {
    return properties("ATTRIB_LDAP_NAME", setting, "ATTRIB_VALUE", value);
  }

  /** A native's result, as an error entry spells it. It must be sign-extended. */
  public static String hex(long result) {
    return Integer.toHexString(Math.toIntExact(result));
  }

  private static Properties masks(long type, String attribute, int set, int clear) {
    Properties record = record(type, attribute, String.valueOf(set));
    if (clear != 0) {
      record.put("ATTRIB_AND_VALUE", String.valueOf(~clear));
    }
    return record;
  }
}
