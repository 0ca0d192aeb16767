package com.brimstaff.kol.vekt.common.server;

import java.util.HashMap;
import java.util.Map;

/** Remembers, from call to call, whether a domain allows account lookups. */
public final class DomainInfoCache {
  private static final DomainInfoCache INSTANCE = new DomainInfoCache();

  private final Map<String, Integer> statuses = new HashMap<>();

  private DomainInfoCache() {}

  public static DomainInfoCache getInstance() {
    return INSTANCE;
  }

  public synchronized void setDomainStatus(String domain, int status) {
    statuses.put(domain, status);
  }

  /** The value for a connection's ACCOUNT_LOOKUP_STATUS: 2 once a lookup was denied, 0 while nothing is known. */
  public synchronized int getDomainStatus(String domain) {
    return statuses.getOrDefault(domain, 0);
  }
}
