// References to Java objects, as values. They work on the thread of a running native and must not outlive it.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <utility>

#include "base/bytes.h"
#include "base/text.h"

class _jobject;  // NOLINT(bugprone-reserved-identifier): JNI's own name.

namespace vekt {

/// Thrown for a null, missing or wrong-class value from Java. The native frame turns it into an error entry, so read
/// all arguments before changing anything.
struct BadArgument {};

/// Thrown when a Java callback has raised an exception, which stays pending for the native's caller.
struct JavaException {};

/// Owns one local reference, or none. A copy refers to the same Java object, and `const` is the reference's.
class JavaObject {
 public:
  JavaObject() = default;
  JavaObject(const JavaObject& other) : JavaObject(Share(other.reference_)) {}
  JavaObject(JavaObject&& other) noexcept : reference_(other.Release()) {}
  JavaObject& operator=(JavaObject other) noexcept {
    std::swap(reference_, other.reference_);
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
      if (!Is<T>()) throw BadArgument();
      return Unchecked<T>();
    }
  }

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
};

#define VEKT_DECLARE_JAVA_VALUE(T) \
  template <>                      \
  bool JavaObject::Is<T>() const;  \
  template <>                      \
  T JavaObject::Unchecked<T>() const
VEKT_DECLARE_JAVA_VALUE(Text);
VEKT_DECLARE_JAVA_VALUE(Texts);
VEKT_DECLARE_JAVA_VALUE(Bytes);
VEKT_DECLARE_JAVA_VALUE(int32_t);
VEKT_DECLARE_JAVA_VALUE(int64_t);
VEKT_DECLARE_JAVA_VALUE(uint8_t);
VEKT_DECLARE_JAVA_VALUE(bool);
#undef VEKT_DECLARE_JAVA_VALUE

/// A parameter that takes a Java object or any text, which becomes a String.
class JavaValue {
 public:
  JavaValue(const JavaObject& object) : reference_(object.get()) {}
  JavaValue(TextView text) : owned_(JavaObject::String(text)), reference_(owned_.get()) {}
  JavaValue(const Text& text) : JavaValue(TextView(text)) {}
  JavaValue(const char16_t* text) : JavaValue(TextView(text)) {}
  JavaValue(const JavaValue&) = delete;
  JavaValue& operator=(const JavaValue&) = delete;

  _jobject* get() const { return reference_; }

 private:
  JavaObject owned_;
  _jobject* reference_;
};

}  // namespace vekt
