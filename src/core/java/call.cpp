#include "core/java/call.h"

#include <stdexcept>
#include <utility>

namespace vekt::java {
namespace {

struct ThreadState {
  JNIEnv* env = nullptr;
  bool exceptionPending = false;
};

thread_local ThreadState current;

/// Runs a JNI call, and takes ownership of its result before anything is thrown.
template <class R>
R Checked(const auto& call) {
  if constexpr (std::is_void_v<R>) {
    call();
    ThrowIfPending();
  } else {
    R result = call();
    ThrowIfPending();
    return result;
  }
}

}  // namespace

EnvScope::EnvScope(JNIEnv* env) : outer_(std::exchange(current.env, env)) {}

EnvScope::~EnvScope() { current = {.env = outer_}; }

JNIEnv& Env() {
  const ThreadState& state = current;
  if (state.exceptionPending) throw JavaException();
  return *state.env;
}

void ThrowIfPending() {
  ThreadState& state = current;
  if (state.env->ExceptionCheck() == JNI_FALSE) return;
  state.exceptionPending = true;
  throw JavaException();
}

bool ClearPending(const char* className) {
  JNIEnv& env = *current.env;
  const JavaObject exception = JavaObject::Adopt(env.ExceptionOccurred());
  env.ExceptionClear();
  const JavaObject type = JavaObject::Adopt(env.FindClass(className));
  if (!type) return false;
  if (env.IsInstanceOf(exception.get(), static_cast<jclass>(type.get())) == JNI_FALSE) {
    env.Throw(static_cast<jthrowable>(exception.get()));
    return false;
  }
  current.exceptionPending = false;
  return true;
}

void DeleteLocalReference(jobject reference) noexcept { current.env->DeleteLocalRef(reference); }

bool IsInstance(const JavaObject& object, jclass type) {
  return object && type != nullptr && Env().IsInstanceOf(object.get(), type) != JNI_FALSE;
}

jmethodID Require(const Method& method) {
  if (method.id == nullptr) throw std::runtime_error("the Java server lacks a method that this call needs");
  return method.id;
}

template <class R>
R Invoke(const JavaObject& object, const Method& method, const jvalue* arguments) {
  if (!object) object.RefuseAs(u"is null");
  jmethodID id = Require(method);
  return Checked<R>([&] {
    if constexpr (std::is_void_v<R>) {
      Env().CallVoidMethodA(object.get(), id, arguments);
    } else if constexpr (std::same_as<R, bool>) {
      return Env().CallBooleanMethodA(object.get(), id, arguments) != JNI_FALSE;
    } else if constexpr (std::same_as<R, jbyte>) {
      return Env().CallByteMethodA(object.get(), id, arguments);
    } else if constexpr (std::same_as<R, jint>) {
      return Env().CallIntMethodA(object.get(), id, arguments);
    } else if constexpr (std::same_as<R, jlong>) {
      return Env().CallLongMethodA(object.get(), id, arguments);
    } else {
      return JavaObject::Adopt(Env().CallObjectMethodA(object.get(), id, arguments));
    }
  });
}

template <class R>
R InvokeStatic(const Method& method, const jvalue* arguments) {
  jmethodID id = Require(method);
  return Checked<R>([&] {
    if constexpr (std::is_void_v<R>) {
      Env().CallStaticVoidMethodA(method.type, id, arguments);
    } else if constexpr (std::same_as<R, bool>) {
      return Env().CallStaticBooleanMethodA(method.type, id, arguments) != JNI_FALSE;
    } else {
      return JavaObject::Adopt(Env().CallStaticObjectMethodA(method.type, id, arguments));
    }
  });
}

JavaObject Construct(const Method& constructor, const jvalue* arguments) {
  jmethodID id = Require(constructor);
  return Checked<JavaObject>([&] { return JavaObject::Adopt(Env().NewObjectA(constructor.type, id, arguments)); });
}

template void Invoke(const JavaObject&, const Method&, const jvalue*);
template bool Invoke(const JavaObject&, const Method&, const jvalue*);
template jbyte Invoke(const JavaObject&, const Method&, const jvalue*);
template jint Invoke(const JavaObject&, const Method&, const jvalue*);
template jlong Invoke(const JavaObject&, const Method&, const jvalue*);
template JavaObject Invoke(const JavaObject&, const Method&, const jvalue*);
template void InvokeStatic(const Method&, const jvalue*);
template bool InvokeStatic(const Method&, const jvalue*);
template JavaObject InvokeStatic(const Method&, const jvalue*);

}  // namespace vekt::java
