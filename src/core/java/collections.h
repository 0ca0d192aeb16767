#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "base/text.h"
#include "core/java/object.h"

namespace vekt {

/// A java.util.ArrayList.
class ArrayList : public JavaObject {
 public:
  /// A new, empty list.
  ArrayList();
  ArrayList(Checked, JavaObject list) : JavaObject(std::move(list)) {}
  static bool IsClassOf(const JavaObject& object);
  static constexpr TextView kJavaClass = u"ArrayList";

  static ArrayList Of(const JavaValue& element);
  static ArrayList OfTexts(const Texts& texts);

  size_t Size() const;
  bool IsEmpty() const { return Size() == 0; }
  bool Contains(const JavaValue& element) const;

  /// The element as JavaObject::As gives it. An index beyond the end is a BadArgument too.
  template <class T = JavaObject>
  T Get(size_t index) const {
    return Element(index).As<T>();
  }

  /// Every element, each checked.
  template <class T>
  std::vector<T> ToVector() const {
    std::vector<T> elements;
    for (size_t index = 0, size = Size(); index < size; ++index) elements.push_back(Get<T>(index));
    return elements;
  }

  void Add(const JavaValue& element) const;
  void AddAll(const ArrayList& elements) const;
  void Insert(size_t index, const JavaValue& element) const;
  void Remove(size_t index) const;

  /// A shallow copy.
  ArrayList Clone() const;
  /// The elements as an Object[].
  JavaObject ToArray() const;

 private:
  JavaObject Element(size_t index) const;
};

/// A java.util.Properties.
class Properties : public JavaObject {
 public:
  /// A new, empty one.
  Properties();
  Properties(Checked, JavaObject properties) : JavaObject(std::move(properties)) {}
  static bool IsClassOf(const JavaObject& object);
  static constexpr TextView kJavaClass = u"Properties";

  bool ContainsKey(const JavaValue& key) const;

  /// The value as JavaObject::As gives it: a missing one is a BadArgument, unless T is JavaObject.
  template <class T = JavaObject>
  T Get(const JavaValue& key) const {
    return Lookup(key).As<T>();
  }

  /// Nothing for a missing value; one of the wrong class is still a BadArgument.
  template <class T>
  std::optional<T> Find(const JavaValue& key) const {
    return Get<std::optional<T>>(key);
  }

  /// Throws the BadArgument that names the key below this object's place.
  [[noreturn]] void RefuseKey(TextView key, TextView problem) const;

  /// As Java's `getProperty`: it sees the defaults, and a value that is no String counts as missing.
  std::optional<Text> GetProperty(TextView key) const;
  /// The low 32 bits of a Long.
  uint32_t GetLongProperty(TextView key) const { return static_cast<uint32_t>(Get<int64_t>(key)); }
  /// The value or, when that is a list, its first element. Null when there is neither.
  JavaObject GetUnwrapped(const JavaValue& key) const;

  /// A null value puts nothing.
  void Put(const JavaValue& key, const JavaValue& value) const;
  /// Puts a list that holds just this value.
  void PutList(const JavaValue& key, const JavaValue& value) const;
  void PutAll(const Properties& other) const;
  /// The list under the key; a new one is put there first when there is none.
  ArrayList ListUnder(const JavaValue& key) const;

  /// A shallow copy.
  Properties Clone() const;

 private:
  JavaObject Lookup(const JavaValue& key) const;
};

}  // namespace vekt
