package com.brimstaff.kol.vekt.common.server;

import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;

/** Receives the domains that discovery finds. */
public final class DomainHandler {
  private static final Map<String, List<String>> domains = new LinkedHashMap<>();

  private DomainHandler() {}

  public static synchronized void addDomain(String dnsName, ArrayList<String> controllers) {
    domains.put(dnsName, controllers);
  }

  /** Returns and forgets the domains found so far, each with the host names of its controllers. */
  public static synchronized Map<String, List<String>> takeDomains() {
    Map<String, List<String>> found = new LinkedHashMap<>(domains);
    domains.clear();
    return found;
  }
}
