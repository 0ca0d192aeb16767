#include "core/java/collections.h"

#include "core/java/call.h"

namespace vekt {
namespace {

using java::Call;

const auto& kList = java::classIDs.arrayList;
const auto& kProperties = java::classIDs.properties;

/// Java would answer a bad index with an exception, and the library causes none.
jint IndexBelow(size_t index, size_t limit) {
  if (index >= limit) throw BadArgument();
  return static_cast<jint>(index);
}

}  // namespace

ArrayList::ArrayList() : JavaObject(java::New(kList.construct)) {}

bool ArrayList::IsClassOf(const JavaObject& object) { return java::IsInstance(object, kList.type); }

ArrayList ArrayList::Of(const JavaValue& element) {
  ArrayList list;
  list.Add(element);
  return list;
}

ArrayList ArrayList::OfTexts(const Texts& texts) {
  ArrayList list;
  for (const Text& text : texts) list.Add(text);
  return list;
}

size_t ArrayList::Size() const { return static_cast<size_t>(Call<jint>(*this, kList.size)); }

bool ArrayList::Contains(const JavaValue& element) const { return Call<bool>(*this, kList.contains, element); }

JavaObject ArrayList::Element(size_t index) const {
  return Call<JavaObject>(*this, kList.get, IndexBelow(index, Size()));
}

void ArrayList::Add(const JavaValue& element) const { Call<bool>(*this, kList.add, element); }

void ArrayList::AddAll(const ArrayList& elements) const { Call<bool>(*this, kList.addAll, elements); }

void ArrayList::Insert(size_t index, const JavaValue& element) const {
  Call<void>(*this, kList.insert, IndexBelow(index, Size() + 1), element);
}

void ArrayList::Remove(size_t index) const { Call<JavaObject>(*this, kList.remove, IndexBelow(index, Size())); }

ArrayList ArrayList::Clone() const { return Call<JavaObject>(*this, java::classIDs.object.clone).As<ArrayList>(); }

JavaObject ArrayList::ToArray() const { return Call<JavaObject>(*this, kList.toArray); }

Properties::Properties() : JavaObject(java::New(kProperties.construct)) {}

bool Properties::IsClassOf(const JavaObject& object) { return java::IsInstance(object, kProperties.type); }

bool Properties::ContainsKey(const JavaValue& key) const {
  return key.get() != nullptr && Call<bool>(*this, kProperties.containsKey, key);
}

JavaObject Properties::Lookup(const JavaValue& key) const {
  return key.get() == nullptr ? JavaObject() : Call<JavaObject>(*this, kProperties.get, key);
}

std::optional<Text> Properties::GetProperty(TextView key) const {
  return Call<JavaObject>(*this, kProperties.getProperty, String(key)).As<std::optional<Text>>();
}

JavaObject Properties::GetUnwrapped(const JavaValue& key) const {
  JavaObject value = Lookup(key);
  if (!value.Is<ArrayList>()) return value;
  const auto list = value.As<ArrayList>();
  return list.IsEmpty() ? JavaObject() : list.Get(0);
}

void Properties::Put(const JavaValue& key, const JavaValue& value) const {
  if (key.get() != nullptr && value.get() != nullptr) Call<JavaObject>(*this, kProperties.put, key, value);
}

void Properties::PutList(const JavaValue& key, const JavaValue& value) const { Put(key, ArrayList::Of(value)); }

void Properties::PutAll(const Properties& other) const { Call<void>(*this, kProperties.putAll, other); }

ArrayList Properties::ListUnder(const JavaValue& key) const {
  if (std::optional<ArrayList> found = Find<ArrayList>(key)) return *std::move(found);
  ArrayList list;
  Put(key, list);
  return list;
}

Properties Properties::Clone() const { return Call<JavaObject>(*this, java::classIDs.object.clone).As<Properties>(); }

}  // namespace vekt
