// References to Java objects, as values. They work on the thread of a running native and must not outlive it.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "base/bytes.h"
#include "base/text.h"

class _jobject;  // NOLINT(bugprone-reserved-identifier): JNI's own name.

namespace vekt {

/// The Java class that a conversion type stands for, as a refusal names it: a wrapper class's own, or a value's below.
template <class T>
inline constexpr TextView kJavaClassOf = T::kJavaClass;

/// Where a value from Java sits among the arguments of a native, so that a refusal can say which value it was.
struct ArgumentPlace {
  /// The argument: 0 is the connection, 1 the first that the entry point hands to the method; -1 when unknown.
  int argument = -1;
  /// The way down from the argument to the value: ", element 2: ATTRIB_VALUE_COUNT".
  Text path;
  /// The value was looked up under a key, so that null means it is missing.
  bool isKey = false;
  /// For a value that was looked up under a key from the arguments: where that key came from.
  std::shared_ptr<const ArgumentPlace> namedBy;
};

/// Thrown for a null, missing or wrong-class value from Java. The native frame turns it into an error entry that names
/// the value, so read all arguments before changing anything.
struct BadArgument {
  BadArgument() = default;
  /// A refusal that the place does not explain, with a text that names the argument: "sourceDsaGuid is not a GUID".
  explicit BadArgument(Text what) : problem(std::move(what)) {}
  BadArgument(ArgumentPlace where, Text what) : place(std::move(where)), problem(std::move(what)) {}

  ArgumentPlace place;
  /// What is wrong with the value there: "is missing", "is not a Long".
  Text problem;
};

/// Thrown when a Java callback has raised an exception, which stays pending for the native's caller.
struct JavaException {};

/// Owns one local reference, or none. A copy refers to the same Java object, and `const` is the reference's.
class JavaObject {
 public:
  JavaObject() = default;
  JavaObject(const JavaObject& other) : JavaObject(Share(other.reference_)) { place_ = other.place_; }
  JavaObject(JavaObject&& other) noexcept : reference_(other.Release()), place_(std::move(other.place_)) {}
  JavaObject& operator=(JavaObject other) noexcept {
    std::swap(reference_, other.reference_);
    std::swap(place_, other.place_);
    return *this;
  }
  ~JavaObject();

  static JavaObject String(TextView text);
  static JavaObject Integer(int32_t number);
  static JavaObject Long(int64_t number);
  static JavaObject Double(double number);

  explicit operator bool() const { return reference_ != nullptr; }

  /// T is Text (a String), int32_t (Integer), int64_t (Long), uint8_t (Byte), bool (Boolean), Bytes (byte[]), Texts
  /// (an ArrayList of String), or a class derived from this one. Null is none of them.
  template <class T>
  bool Is() const {
    return reference_ != nullptr && T::IsClassOf(*this);
  }

  /// Throws BadArgument unless Is<T>(). With `std::optional<T>` null gives nothing; with JavaObject anything goes.
  template <class T>
  T As() const {
    if constexpr (std::same_as<T, JavaObject>) {
      return *this;
    } else if constexpr (requires(T optional) { optional.has_value(); }) {
      return reference_ == nullptr ? T() : T(As<typename T::value_type>());
    } else {
      if (!Is<T>()) Refuse(kJavaClassOf<T>);
      return Unchecked<T>();
    }
  }

  /// Whether it came from the native's arguments.
  bool HasPlace() const { return place_ != nullptr; }
  /// Where it is among the native's arguments; null when it came from elsewhere.
  const ArgumentPlace* Place() const { return place_.get(); }
  /// The same object, as the argument with this number. What is read from it knows its place too.
  JavaObject AsArgument(int argument) const;
  /// A value read from this object at this step, which so learns its place: ", element 2" or ": ATTRIB_VALUE".
  JavaObject PlaceBelow(JavaObject value, TextView step, bool isKey) const;
  /// A value read from this object under a key that came from the arguments too, at the step ": " and the key.
  JavaObject PlaceUnder(JavaObject value, TextView step, const JavaObject& key) const;
  /// Throws the BadArgument that names this place, for a value that is not of the class expected.
  [[noreturn]] void Refuse(TextView expectedClass) const;
  /// Throws the BadArgument that names this place, with the problem as given: "is missing".
  [[noreturn]] void RefuseAs(TextView problem) const;

  // For the bridge itself.
  static JavaObject Adopt(_jobject* local) noexcept;
  static JavaObject Share(_jobject* reference);
  _jobject* get() const { return reference_; }
  _jobject* Release() noexcept { return std::exchange(reference_, nullptr); }

 protected:
  /// Lets As() construct a derived class, and nobody else.
  struct Checked {
    explicit Checked() = default;
  };

 private:
  template <class T>
  T Unchecked() const {
    return T(Checked(), *this);
  }

  _jobject* reference_ = nullptr;
  /// Only for what came from the native's arguments.
  std::shared_ptr<const ArgumentPlace> place_;
};

#define VEKT_DECLARE_JAVA_VALUE(T, javaClass)            \
  template <>                                            \
  inline constexpr TextView kJavaClassOf<T> = javaClass; \
  template <>                                            \
  bool JavaObject::Is<T>() const;                        \
  template <>                                            \
  T JavaObject::Unchecked<T>() const
VEKT_DECLARE_JAVA_VALUE(Text, u"String");
VEKT_DECLARE_JAVA_VALUE(Texts, u"ArrayList");
VEKT_DECLARE_JAVA_VALUE(Bytes, u"byte[]");
VEKT_DECLARE_JAVA_VALUE(int32_t, u"Integer");
VEKT_DECLARE_JAVA_VALUE(int64_t, u"Long");
VEKT_DECLARE_JAVA_VALUE(uint8_t, u"Byte");
VEKT_DECLARE_JAVA_VALUE(bool, u"Boolean");
#undef VEKT_DECLARE_JAVA_VALUE

/// A parameter that takes a Java object or any text, which becomes a String.
class JavaValue {
 public:
  JavaValue(const JavaObject& object) : reference_(object.get()), object_(&object) {}
  JavaValue(TextView text) : owned_(JavaObject::String(text)), reference_(owned_.get()), text_(text) {}
  JavaValue(const Text& text) : JavaValue(TextView(text)) {}
  JavaValue(const char16_t* text) : JavaValue(TextView(text)) {}
  JavaValue(const JavaValue&) = delete;
  JavaValue& operator=(const JavaValue&) = delete;

  _jobject* get() const { return reference_; }
  /// The text it was made of, if it was made of one.
  std::optional<TextView> text() const { return text_; }
  /// The object it was made of, if it was made of one.
  const JavaObject* object() const { return object_; }

 private:
  JavaObject owned_;
  _jobject* reference_;
  std::optional<TextView> text_;
  const JavaObject* object_ = nullptr;
};

}  // namespace vekt
