#pragma once

#include <cstdint>

#include "core/java/object.h"

namespace vekt {

/// The server's LRUCache, which may outlive a call and serve several.
class JavaCache : public JavaObject {
 public:
  /// A new, empty one.
  explicit JavaCache(int32_t capacity);
  JavaCache(Checked, JavaObject cache) : JavaObject(std::move(cache)) {}
  static bool IsClassOf(const JavaObject& object);
  static constexpr TextView kJavaClass = u"LRUCache";

  /// Null when the key is not there.
  JavaObject Get(const JavaValue& key) const;
  void Put(const JavaValue& key, const JavaValue& value) const;
};

}  // namespace vekt
