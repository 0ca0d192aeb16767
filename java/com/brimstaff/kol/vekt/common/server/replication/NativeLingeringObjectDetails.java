package com.brimstaff.kol.vekt.common.server.replication;

import java.util.ArrayList;
import java.util.List;
import java.util.Properties;

/** One check of a domain controller for lingering objects: what to compare, and what was found. */
public class NativeLingeringObjectDetails {
  private final List<Properties> events = new ArrayList<>();
  private String bindingDC;
  private String dnsName;
  private String namingContext;
  private String sourceDCGuid;
  private String evtPath;
  private String evtQueryAll;
  private String evtQueryComplete;
  private ArrayList<String> valuePathList = new ArrayList<>();
  private long timeStarted;
  private long timeCompleted;
  private boolean error;
  private boolean completed;

  public void addEvent(Properties event) {
    events.add(event);
  }

  /** The events read. Each maps the index of a value path ("0", "1" ...) to a list of strings. */
  public List<Properties> getEvents() {
    return events;
  }

  /** The domain controller to check. */
  public String getBindingDC() {
    return bindingDC;
  }

  public void setBindingDC(String bindingDC) {
    this.bindingDC = bindingDC;
  }

  /** Its DNS name, tried when the bind fails; may be null. */
  public String getDnsName() {
    return dnsName;
  }

  public void setDnsName(String dnsName) {
    this.dnsName = dnsName;
  }

  public String getNamingContext() {
    return namingContext;
  }

  public void setNamingContext(String namingContext) {
    this.namingContext = namingContext;
  }

  /** The GUID, in braces, of the reference controller's directory service agent. */
  public String getSourceDCGuid() {
    return sourceDCGuid;
  }

  public void setSourceDCGuid(String sourceDCGuid) {
    this.sourceDCGuid = sourceDCGuid;
  }

  /** The event-log channel to read. */
  public String getEvtPath() {
    return evtPath;
  }

  public void setEvtPath(String evtPath) {
    this.evtPath = evtPath;
  }

  /** The XPath query for all events of a check. */
  public String getEvtQueryAll() {
    return evtQueryAll;
  }

  public void setEvtQueryAll(String evtQueryAll) {
    this.evtQueryAll = evtQueryAll;
  }

  /** The XPath query for the events that end a check. */
  public String getEvtQueryComplete() {
    return evtQueryComplete;
  }

  public void setEvtQueryComplete(String evtQueryComplete) {
    this.evtQueryComplete = evtQueryComplete;
  }

  /** The XPath expressions of the values wanted from each event. */
  public ArrayList<String> getValuePathList() {
    return valuePathList;
  }

  public void setValuePathList(ArrayList<String> valuePathList) {
    this.valuePathList = valuePathList;
  }

  /** The controller's clock at the start of the check, as a FILETIME. */
  public long getTimeStarted() {
    return timeStarted;
  }

  public void setTimeStarted(long timeStarted) {
    this.timeStarted = timeStarted;
  }

  public long getTimeCompleted() {
    return timeCompleted;
  }

  public void setTimeCompleted(long timeCompleted) {
    this.timeCompleted = timeCompleted;
  }

  public boolean isError() {
    return error;
  }

  public void setError(boolean error) {
    this.error = error;
  }

  public boolean isCompleted() {
    return completed;
  }

  public void setIsCompleted(boolean completed) {
    this.completed = completed;
  }
}
