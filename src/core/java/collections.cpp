#include "core/java/collections.h"

#include "base/format.h"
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
  const bool within = index < Size();
  JavaObject element = within ? Call<JavaObject>(*this, kList.get, static_cast<jint>(index)) : JavaObject();
  if (HasPlace()) element = PlaceBelow(std::move(element), Format(", element %u", index), false);
  if (!within) element.RefuseAs(u"is missing");
  return element;
}

void ArrayList::Add(const JavaValue& element) const { Call<bool>(*this, kList.add, element); }

void ArrayList::AddAll(const ArrayList& elements) const { Call<bool>(*this, kList.addAll, elements); }

void ArrayList::Insert(size_t index, const JavaValue& element) const {
  Call<void>(*this, kList.insert, IndexBelow(index, Size() + 1), element);
}

void ArrayList::Remove(size_t index) const { Call<JavaObject>(*this, kList.remove, IndexBelow(index, Size())); }

ArrayList ArrayList::Clone() const {
  return PlaceBelow(Call<JavaObject>(*this, java::classIDs.object.clone), {}, false).As<ArrayList>();
}

JavaObject ArrayList::ToArray() const { return Call<JavaObject>(*this, kList.toArray); }

Properties::Properties() : JavaObject(java::New(kProperties.construct)) {}

bool Properties::IsClassOf(const JavaObject& object) { return java::IsInstance(object, kProperties.type); }

bool Properties::ContainsKey(const JavaValue& key) const {
  return key.get() != nullptr && Call<bool>(*this, kProperties.containsKey, key);
}

JavaObject Properties::Lookup(const JavaValue& key) const {
  JavaObject value = key.get() == nullptr ? JavaObject() : Call<JavaObject>(*this, kProperties.get, key);
  if (!HasPlace()) return value;
  if (const std::optional<TextView> text = key.text()) return PlaceBelow(std::move(value), u": " + Text(*text), true);
  const JavaObject named = JavaObject::Share(key.get());
  const Text step = u": " + (named.Is<Text>() ? named.As<Text>() : Text(u"a key"));
  // Such a key is best named by where it came from, too.
  if (key.object() != nullptr && key.object()->HasPlace()) return PlaceUnder(std::move(value), step, *key.object());
  return PlaceBelow(std::move(value), step, true);
}

std::optional<Text> Properties::GetProperty(TextView key) const {
  return Call<JavaObject>(*this, kProperties.getProperty, String(key)).As<std::optional<Text>>();
}

void Properties::RefuseKey(TextView key, TextView problem) const {
  PlaceBelow(JavaObject(), u": " + Text(key), true).RefuseAs(problem);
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

Properties Properties::Clone() const {
  return PlaceBelow(Call<JavaObject>(*this, java::classIDs.object.clone), {}, false).As<Properties>();
}

}  // namespace vekt
