#include "core/java/java_cache.h"

#include "core/java/call.h"

namespace vekt {
namespace {

const auto& kCache = java::classIDs.lruCache;

}  // namespace

JavaCache::JavaCache(int32_t capacity) : JavaObject(java::New(kCache.construct, jint{capacity})) {}

bool JavaCache::IsClassOf(const JavaObject& object) { return java::IsInstance(object, kCache.type); }

JavaObject JavaCache::Get(const JavaValue& key) const { return java::Call<JavaObject>(*this, kCache.get, key); }

void JavaCache::Put(const JavaValue& key, const JavaValue& value) const {
  java::Call<void>(*this, kCache.put, key, value);
}

}  // namespace vekt
