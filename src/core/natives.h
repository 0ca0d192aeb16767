// The frame of every native. An entry point only names things:
//
//   ADHANDLER_NATIVE(void, GetUsers)(JNIEnv* env, jobject, jobject connection, jstring container, jobject attributes,
//                                    jobject listener, jobject errors) {
//     RunNative(env, connection, errors, &UserReports::GetUsers, container, attributes, listener);
//   }
//
// The frame enters the COM apartment, makes the method's handler, connects it, converts the arguments, runs the
// method and converts its result. No C++ exception gets past it.
//
// An object argument becomes the method's parameter type by JavaObject::As, so null is refused unless that type is a
// std::optional or JavaObject. An argument that the work does not read is left out. A refused value, or one inside it,
// is named in the error entry by the Java name of its argument, which the build reads from java/ and the entry point.
//
//   the method returns                 Java receives                  after a failure
//   bool, int32_t, int64_t             boolean, int, long             false, 0
//   Status                             its code, sign-extended        0x80004005
//   Properties, ArrayList              that object                    a new, empty one
//   Text, JavaObject, std::optional    a String, that object, null    null
#pragma once

#include <jni.h>

#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <source_location>
#include <type_traits>
#include <utility>

#include "base/function_ref.h"
#include "com_brimstaff_kol_vekt_common_server_ADHandler.h"
#include "com_brimstaff_kol_vekt_common_server_ADHandlerForMgmt.h"
#include "com_brimstaff_kol_vekt_common_server_ADHandlerGPO.h"
#include "core/session.h"
#include "platform/system.h"

// These define what `javac -h` has declared, so a wrong name or signature does not compile.
#define VEKT_NATIVE(result, name) extern "C" JNIEXPORT result JNICALL Java_com_brimstaff_kol_vekt_common_server_##name
#define ADHANDLER_NATIVE(result, name) VEKT_NATIVE(result, ADHandler_##name)
#define ADHANDLER_MGMT_NATIVE(result, name) VEKT_NATIVE(result, ADHandlerForMgmt_##name)
#define ADHANDLER_GPO_NATIVE(result, name) VEKT_NATIVE(result, ADHandlerGPO_##name)

namespace vekt {

/// How a native departs from the usual frame.
struct NativeOptions {
  Apartment apartment = Apartment::SingleThreaded;
  bool worksAfterFailedInit = false;
  /// Replaces the failure value of a native that returns a number, a boolean or a Status.
  bool hasFailureValue = false;
  int64_t failureValue = 0;
  /// A native that may return null fails with an empty collection: for a JavaObject, with a list.
  bool failsEmpty = false;
};

inline constexpr NativeOptions kMultithreaded{.apartment = Apartment::Multithreaded};
inline constexpr NativeOptions kWithoutCom{.apartment = Apartment::None};
inline constexpr NativeOptions kAfterFailedInit{.worksAfterFailedInit = true};
inline constexpr NativeOptions kFailsEmpty{.failsEmpty = true};
constexpr NativeOptions FailsWith(int64_t value) { return {.hasFailureValue = true, .failureValue = value}; }

namespace frame {

/// The environment of an entry point, which also tells the frame which native it is.
struct NativeEnv {
  // NOLINTNEXTLINE(google-explicit-constructor): every entry point passes its JNIEnv.
  NativeEnv(JNIEnv* javaEnv, std::source_location here = std::source_location::current())
      : env(javaEnv), entryPoint(here.function_name()) {}

  JNIEnv* env;
  const char* entryPoint;
};

struct Call {
  JNIEnv* env;
  /// The name of the entry point, from which a refusal learns the Java names of the arguments.
  const char* entryPoint;
  /// Nothing for a native that does not work on the configured connection.
  std::optional<jobject> connection;
  jobject errors;
  NativeOptions options;
};

/// Runs `body` with the thread ready for Java and COM; before InitializeClassIDs it runs nothing.
void Enter(const Call& call, FunctionRef<void()> body) noexcept;
/// Runs `work` between Init and Finish, and reports what it throws.
void RunSession(const Call& call, Session& session, FunctionRef<void()> work);
/// A new, empty object of this class, made without the class table. Null while an exception is pending.
jobject NewUncached(JNIEnv* env, const char* className) noexcept;

/// Argument 0 is the connection, and the method's own are counted from 1.
template <class T, class Argument>
T FromJava(Argument argument, int number) {
  if constexpr (std::is_convertible_v<Argument, jobject>) {
    return JavaObject::Share(argument).AsArgument(number).template As<T>();
  } else {
    return static_cast<T>(argument);
  }
}

inline jboolean ToJava(std::same_as<bool> auto truth) { return truth ? JNI_TRUE : JNI_FALSE; }
inline jint ToJava(std::same_as<int32_t> auto number) { return number; }
inline jlong ToJava(std::same_as<int64_t> auto number) { return number; }
inline jint ToJava(const Status& status) { return static_cast<jint>(status.code()); }
inline jobject ToJava(JavaObject object) { return object.Release(); }
inline jstring ToJava(const Text& text) { return static_cast<jstring>(JavaObject::String(text).Release()); }
template <class T>
auto ToJava(std::optional<T> value) {
  return value ? ToJava(*std::move(value)) : nullptr;
}

/// The class of the empty object that a native with the result R fails with, if any.
template <class R, NativeOptions kOptions>
constexpr const char* EmptyResultClass() {
  if (std::same_as<R, Properties> || (kOptions.failsEmpty && std::same_as<R, std::optional<Properties>>)) {
    return "java/util/Properties";
  }
  return std::same_as<R, ArrayList> || kOptions.failsEmpty ? "java/util/ArrayList" : nullptr;
}

template <class R, NativeOptions kOptions>
auto FailureValue(JNIEnv* env) {
  using JavaResult = decltype(ToJava(std::declval<R>()));
  if constexpr (kOptions.hasFailureValue) {
    return static_cast<JavaResult>(kOptions.failureValue);
  } else if constexpr (std::same_as<R, Status>) {
    return ToJava(Status(hresult::kFailed));
  } else if constexpr (EmptyResultClass<R, kOptions>() != nullptr) {
    return NewUncached(env, EmptyResultClass<R, kOptions>());
  } else {
    return JavaResult{};
  }
}

/// Takes apart a handler's method, or a function whose first parameter is the session.
template <class Method>
struct Signature;
template <class R, class H, class... Params>
struct Signature<R (H::*)(Params...)> {
  using Result = R;
  using Handler = H;

  static R Invoke(auto method, H& handler, auto... arguments) {
    static_assert(sizeof...(Params) == sizeof...(arguments), "one argument for each parameter of the method");
    return [&]<size_t... kIndex>(std::index_sequence<kIndex...>) {
      return Apply(method, handler, FromJava<std::remove_cvref_t<Params>>(arguments, static_cast<int>(kIndex) + 1)...);
    }(std::index_sequence_for<Params...>());
  }
  static R Apply(auto method, H& handler, std::remove_cvref_t<Params>&&... values) {
    return std::invoke(method, handler, std::forward<Params>(values)...);
  }
};
template <class R, class H, class... Params>
struct Signature<R (H::*)(Params...) const> : Signature<R (H::*)(Params...)> {};
template <class R, class H, class... Params>
struct Signature<R (*)(H&, Params...)> : Signature<R (std::remove_const_t<H>::*)(Params...)> {};

template <NativeOptions kOptions, class Method>
auto Run(const Call& call, Method method, auto... arguments) {
  using Work = Signature<Method>;
  if constexpr (std::is_void_v<typename Work::Result>) {
    Enter(call, [&] {
      typename Work::Handler handler;
      RunSession(call, handler, [&] { Work::Invoke(method, handler, arguments...); });
    });
  } else {
    std::optional<decltype(FailureValue<typename Work::Result, kOptions>(call.env))> result;
    Enter(call, [&] {
      typename Work::Handler handler;
      RunSession(call, handler, [&] { result = ToJava(Work::Invoke(method, handler, arguments...)); });
    });
    return result ? *result : FailureValue<typename Work::Result, kOptions>(call.env);
  }
}

}  // namespace frame

/// A native that works on the configured connection.
template <NativeOptions kOptions = NativeOptions{}>
auto RunNative(frame::NativeEnv env, jobject connection, jobject errors, auto method, auto... arguments) {
  return frame::Run<kOptions>({env.env, env.entryPoint, connection, errors, kOptions}, method, arguments...);
}

/// A native that needs no connection. `errors` is null when it has no NativeError.
template <NativeOptions kOptions = NativeOptions{}>
auto RunLocalNative(frame::NativeEnv env, jobject errors, auto method, auto... arguments) {
  return frame::Run<kOptions>({env.env, env.entryPoint, std::nullopt, errors, kOptions}, method, arguments...);
}

}  // namespace vekt
