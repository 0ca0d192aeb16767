// printf-style formatting into Text, with the arguments checked against the format at compile time.
//
//   texts    %ws %s %S %ls %wc   Text, TextView, u"...", a char16_t, UTF-8 strings; an empty optional is "(null)"
//   numbers  %d %i %u %x %X      any integer, bool or enum; a Status stands for its code. They print as 32 bits,
//                                with "l" too, and as 64 bits with "ll" or "I64". Flag 0 and a width are understood.
//   reals    %f
//
// Formats are plain narrow literals.
#pragma once

#include <array>
#include <concepts>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <variant>

#include "base/status.h"
#include "base/text.h"

namespace vekt {

enum class ArgKind { String, Number, Real };

namespace format_detail {

/// One conversion of a format, from its '%' on.
struct Conversion {
  size_t length = 1;
  size_t width = 0;
  bool zeroPadded = false;
  bool is64Bits = false;
  char letter = 0;
};

constexpr Conversion ParseConversion(std::string_view format) {
  Conversion conversion;
  size_t& at = conversion.length;
  const auto skip = [&](std::string_view token) {
    const bool found = format.substr(at).starts_with(token);
    if (found) at += token.size();
    return found;
  };
  conversion.zeroPadded = skip("0");
  for (; at < format.size() && format[at] >= '0' && format[at] <= '9'; ++at) {
    conversion.width = conversion.width * 10 + static_cast<size_t>(format[at] - '0');
  }
  conversion.is64Bits = skip("I64") || skip("ll");
  if (!skip("l")) skip("w");
  if (at < format.size()) conversion.letter = format[at++];
  return conversion;
}

constexpr bool Accepts(char letter, ArgKind kind) {
  const std::string_view letters = kind == ArgKind::String ? "sSc" : kind == ArgKind::Number ? "diuxX" : "f";
  return letters.find(letter) != std::string_view::npos;
}

constexpr bool Matches(std::string_view format, std::span<const ArgKind> kinds) {
  size_t used = 0;
  for (size_t at = format.find('%'); at != std::string_view::npos; at = format.find('%', at)) {
    const Conversion conversion = ParseConversion(format.substr(at));
    at += conversion.length;
    if (conversion.letter == '%') continue;
    if (used == kinds.size() || !Accepts(conversion.letter, kinds[used])) return false;
    ++used;
  }
  return used == kinds.size();
}

/// Not constexpr: reaching it is the compile error.
void FormatDoesNotMatchItsArguments();

template <class T>
constexpr ArgKind KindOf() {
  if (std::floating_point<T>) return ArgKind::Real;
  const bool isNumber = (std::integral<T> && !std::same_as<T, char16_t>) || std::is_enum_v<T>;
  return isNumber || std::same_as<T, Status> ? ArgKind::Number : ArgKind::String;
}

using Arg = std::variant<TextView, std::string_view, int64_t, double>;

template <class T>
Arg ToArg(const T& value) {
  if constexpr (std::same_as<T, Status>) {
    return int64_t{value.code()};
  } else if constexpr (KindOf<T>() == ArgKind::Number) {
    return static_cast<int64_t>(value);
  } else if constexpr (KindOf<T>() == ArgKind::Real) {
    return static_cast<double>(value);
  } else if constexpr (std::same_as<T, char16_t>) {
    return TextView(&value, 1);
  } else if constexpr (std::same_as<T, std::optional<Text>>) {
    return value ? TextView(*value) : TextView(u"(null)");
  } else if constexpr (std::convertible_to<const T&, TextView>) {
    return TextView(value);
  } else {
    return std::string_view(value);
  }
}

Text Expand(std::string_view format, std::span<const Arg> args);

}  // namespace format_detail

/// A format that takes arguments of these kinds. It can stand in a table.
template <ArgKind... kKinds>
class FormatString {
 public:
  /// No format: a table's way to say that a line is not written.
  constexpr FormatString() = default;
  consteval FormatString(const char* format) : format_(format) {
    if (!format_detail::Matches(format_, std::array<ArgKind, sizeof...(kKinds)>{kKinds...})) {
      format_detail::FormatDoesNotMatchItsArguments();
    }
  }

  constexpr std::string_view view() const { return format_; }
  constexpr bool empty() const { return format_.empty(); }

 private:
  std::string_view format_;
};

using PlainFormat = FormatString<>;
using TextFormat = FormatString<ArgKind::String>;
using NumberFormat = FormatString<ArgKind::Number>;
using TextTextFormat = FormatString<ArgKind::String, ArgKind::String>;
using TextNumberFormat = FormatString<ArgKind::String, ArgKind::Number>;
using NumberTextFormat = FormatString<ArgKind::Number, ArgKind::String>;

template <class... Args>
using FormatFor = std::type_identity_t<FormatString<format_detail::KindOf<Args>()...>>;

template <class... Args>
Text Format(FormatFor<Args...> format, const Args&... args) {
  const std::array<format_detail::Arg, sizeof...(Args)> values{format_detail::ToArg(args)...};
  return format_detail::Expand(format.view(), values);
}

}  // namespace vekt
