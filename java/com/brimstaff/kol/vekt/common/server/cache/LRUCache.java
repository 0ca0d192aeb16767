package com.brimstaff.kol.vekt.common.server.cache;

import java.util.LinkedHashMap;
import java.util.Map;

/** A map of bounded size that drops the entry used longest ago. Several threads may share it. */
public class LRUCache<K, V> {
  private final int capacity;
  private final Map<K, V> entries = new LinkedHashMap<>(16, 0.75f, /* accessOrder= */ true);

  public LRUCache(int capacity) {
    this.capacity = capacity;
  }

  public synchronized V get(K key) {
    return entries.get(key);
  }

  public synchronized void put(K key, V value) {
    entries.put(key, value);
    if (entries.size() > capacity) {
      entries.remove(entries.keySet().iterator().next());
    }
  }
}
