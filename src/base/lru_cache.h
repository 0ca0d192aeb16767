#pragma once

#include <cstddef>
#include <list>
#include <unordered_map>
#include <utility>

namespace vekt {

/// A bounded map that forgets the entry that was used least recently.
template <class Key, class Value, class Hash = std::hash<Key>, class Equal = std::equal_to<Key>>
class LruCache {
 public:
  explicit LruCache(size_t capacity) : capacity_(capacity) {}
  LruCache(const LruCache&) = delete;
  LruCache& operator=(const LruCache&) = delete;

  /// Null when absent. A hit counts as a use. The value lives until the next Put.
  const Value* Get(const Key& key) {
    const auto found = index_.find(key);
    if (found == index_.end()) return nullptr;
    entries_.splice(entries_.begin(), entries_, found->second);
    return &found->second->second;
  }

  const Value& Put(const Key& key, Value value) {
    if (Get(key) != nullptr) return entries_.front().second = std::move(value);
    if (!entries_.empty() && entries_.size() >= capacity_) {
      index_.erase(entries_.back().first);
      entries_.pop_back();
    }
    entries_.emplace_front(key, std::move(value));
    index_.emplace(key, entries_.begin());
    return entries_.front().second;
  }

  size_t Count() const { return entries_.size(); }

 private:
  using Entries = std::list<std::pair<Key, Value>>;

  size_t capacity_;
  Entries entries_;  // Most recently used first.
  std::unordered_map<Key, typename Entries::iterator, Hash, Equal> index_;
};

}  // namespace vekt
