#include "base/format.h"

#include <charconv>

namespace vekt::format_detail {
namespace {

Text NumberText(int64_t number, const Conversion& conversion) {
  const bool isSigned = conversion.letter == 'd' || conversion.letter == 'i';
  if (isSigned) return ToDecimal(conversion.is64Bits ? number : static_cast<int32_t>(number));

  const uint64_t bits = conversion.is64Bits ? static_cast<uint64_t>(number) : static_cast<uint32_t>(number);
  std::array<char, 20> digits{};
  char* end = std::to_chars(digits.begin(), digits.end(), bits, conversion.letter == 'u' ? 10 : 16).ptr;
  const Text text(digits.begin(), end);
  return conversion.letter == 'X' ? ToUpper(text) : text;
}

void Append(Text& out, const Arg& arg, const Conversion& conversion) {
  const size_t start = out.size();
  if (const auto* text = std::get_if<TextView>(&arg)) {
    out += *text;
  } else if (const auto* utf8 = std::get_if<std::string_view>(&arg)) {
    out += FromUtf8(*utf8);
  } else if (const auto* number = std::get_if<int64_t>(&arg)) {
    out += NumberText(*number, conversion);
  } else {
    out += FromUtf8(std::to_string(std::get<double>(arg)));
  }

  const size_t length = out.size() - start;
  if (length >= conversion.width) return;
  const bool afterSign = conversion.zeroPadded && length > 0 && out[start] == u'-';
  out.insert(afterSign ? start + 1 : start, conversion.width - length, conversion.zeroPadded ? u'0' : u' ');
}

}  // namespace

Text Expand(std::string_view format, std::span<const Arg> args) {
  Text out;
  out.reserve(2 * format.size());
  auto arg = args.begin();
  for (size_t at = 0; at < format.size();) {
    if (format[at] != '%') {
      out += static_cast<char16_t>(format[at++]);
      continue;
    }
    const Conversion conversion = ParseConversion(format.substr(at));
    at += conversion.length;
    if (conversion.letter == '%') {
      out += u'%';
    } else {
      Append(out, *arg++, conversion);
    }
  }
  return out;
}

}  // namespace vekt::format_detail
