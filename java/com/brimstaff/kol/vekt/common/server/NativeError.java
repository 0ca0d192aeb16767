package com.brimstaff.kol.vekt.common.server;

import java.util.ArrayList;
import java.util.List;
import java.util.Objects;
import java.util.Properties;

/** Collects what went wrong during a native call. */
public class NativeError {
  /** One failure. A field that the library did not give is null. */
  public static final class Entry {
    /** The object, domain or path that the failure is about. */
    public final String name;

    public final String severity;

    /** The HRESULT or Win32 error, in hexadecimal. */
    public final String code;

    /** The key of the message to show. */
    public final String key;

    /** The system's text for the code. */
    public final String text;

    /** More about the failure, such as the path that failed. */
    public final String detail;

    private Entry(Object name, String severity, Object code, Object key, Object text, String detail) {
      this.name = Objects.toString(name, null);
      this.severity = severity;
      this.code = Objects.toString(code, null);
      this.key = Objects.toString(key, null);
      this.text = Objects.toString(text, null);
      this.detail = detail;
    }

    @Override
    public String toString() {
      return severity + " " + name + ": [" + code + "] " + key + (text == null ? "" : " " + text.strip())
          + (detail == null ? "" : " (" + detail + ")");
    }
  }

  private final List<Entry> entries = new ArrayList<>();
  private ArrayList<String> attrList;
  private Properties attrVals;

  public void setErrorList(Object name, String severity, Object code, Object key, Object text) {
    setErrorList(name, severity, code, key, text, null);
  }

  public void setErrorList(Object name, String severity, Object code, Object key, Object text, String detail) {
    entries.add(new Entry(name, severity, code, key, text, detail));
  }

  /** The failures so far, oldest first. */
  public List<Entry> getEntries() {
    return List.copyOf(entries);
  }

  /** Asks a native that changes an object to read these of its attributes into {@link #getAttrVals}. */
  public void setAttrList(List<String> attributes) {
    attrList = new ArrayList<>(attributes);
  }

  public ArrayList<String> getAttrList() {
    return attrList;
  }

  public void setAttrVals(Properties values) {
    attrVals = values;
  }

  /** The first value of each attribute asked for with {@link #setAttrList}; null when none was read. */
  public Properties getAttrVals() {
    return attrVals;
  }

  @Override
  public String toString() {
    return entries.toString();
  }
}
