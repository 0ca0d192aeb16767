#pragma once

#include <concepts>
#include <type_traits>
#include <utility>

namespace vekt {

template <class Signature>
class FunctionRef;

/// A callable that is borrowed for the length of a call. Use it for parameters, never to keep a lambda.
template <class R, class... Args>
class FunctionRef<R(Args...)> {
 public:
  template <class F>
    requires(std::is_object_v<F> && !std::same_as<F, FunctionRef> && std::is_invocable_r_v<R, const F&, Args...>)
  FunctionRef(const F& callable)
      : callable_(&callable), invoke_([](const void* erased, Args... args) -> R {
          return static_cast<R>((*static_cast<const F*>(erased))(std::forward<Args>(args)...));
        }) {}

  R operator()(Args... args) const { return invoke_(callable_, std::forward<Args>(args)...); }

 private:
  const void* callable_;
  R (*invoke_)(const void*, Args...);
};

}  // namespace vekt
