// Calls into Java, for the wrappers in this folder. Each call is followed by a check for an exception.
#pragma once

#include <jni.h>

#include <array>
#include <concepts>

#include "core/java/class_ids.h"
#include "core/java/object.h"

namespace vekt::java {

/// Makes `env` the calling thread's for the length of a native. Nests, since a callback may call a native.
class EnvScope {
 public:
  explicit EnvScope(JNIEnv* env);
  EnvScope(const EnvScope&) = delete;
  EnvScope& operator=(const EnvScope&) = delete;
  ~EnvScope();

 private:
  JNIEnv* outer_;
};

/// The running native's environment. Once a callback has raised an exception this throws JavaException, because JNI
/// then allows next to nothing.
JNIEnv& Env();
void ThrowIfPending();
/// Clears the pending exception if it is of that class, so that the work may go on.
bool ClearPending(const char* className);
/// Allowed while an exception is pending.
void DeleteLocalReference(jobject reference) noexcept;

bool IsInstance(const JavaObject& object, jclass type);
/// Throws a std::exception for a method that the server lacks.
jmethodID Require(const Method& method);

inline jvalue ToArgument(const JavaObject& object) { return {.l = object.get()}; }
inline jvalue ToArgument(const JavaValue& value) { return {.l = value.get()}; }
inline jvalue ToArgument(std::same_as<bool> auto truth) { return {.z = static_cast<jboolean>(truth)}; }
inline jvalue ToArgument(jint number) { return {.i = number}; }
inline jvalue ToArgument(jlong number) { return {.j = number}; }
inline jvalue ToArgument(jdouble number) { return {.d = number}; }

/// R is void, bool, jbyte, jint, jlong or JavaObject.
template <class R>
R Invoke(const JavaObject& object, const Method& method, const jvalue* arguments);
/// R is void, bool or JavaObject.
template <class R>
R InvokeStatic(const Method& method, const jvalue* arguments);
JavaObject Construct(const Method& constructor, const jvalue* arguments);

template <class... Args>
std::array<jvalue, sizeof...(Args) + 1> ToArguments(const Args&... args) {
  return {ToArgument(args)...};
}

template <class R>
R Call(const JavaObject& object, const Method& method, const auto&... args) {
  return Invoke<R>(object, method, ToArguments(args...).data());
}

template <class R>
R CallStatic(const Method& method, const auto&... args) {
  return InvokeStatic<R>(method, ToArguments(args...).data());
}

JavaObject New(const Method& constructor, const auto&... args) {
  return Construct(constructor, ToArguments(args...).data());
}

}  // namespace vekt::java
