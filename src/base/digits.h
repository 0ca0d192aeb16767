#pragma once

#include <cstdint>
#include <optional>

#include "base/text.h"

namespace vekt {

constexpr std::optional<uint8_t> HexDigitValue(char16_t unit) {
  if (unit >= u'0' && unit <= u'9') return unit - u'0';
  if (unit >= u'a' && unit <= u'f') return unit - u'a' + 10;
  if (unit >= u'A' && unit <= u'F') return unit - u'A' + 10;
  return std::nullopt;
}

/// The byte that the two hexadecimal digits at the start of `text` stand for.
constexpr std::optional<uint8_t> LeadingHexByte(TextView text) {
  if (text.size() < 2) return std::nullopt;
  const std::optional<uint8_t> high = HexDigitValue(text[0]);
  const std::optional<uint8_t> low = HexDigitValue(text[1]);
  if (!high || !low) return std::nullopt;
  return *high << 4 | *low;
}

/// The whole text as digits of a base up to 16, without sign or prefix. Nothing for a number above `limit`.
constexpr std::optional<uint64_t> ParseDigits(TextView digits, unsigned base, uint64_t limit = UINT64_MAX) {
  if (digits.empty()) return std::nullopt;
  uint64_t number = 0;
  for (const char16_t unit : digits) {
    const std::optional<uint8_t> digit = HexDigitValue(unit);
    if (!digit || *digit >= base || *digit > limit || number > (limit - *digit) / base) return std::nullopt;
    number = number * base + *digit;
  }
  return number;
}

/// Hexadecimal after "0x", otherwise decimal.
constexpr std::optional<uint64_t> ParseDecimalOrHex(TextView text, uint64_t limit = UINT64_MAX) {
  const bool isHex = text.starts_with(u"0x") || text.starts_with(u"0X");
  return isHex ? ParseDigits(text.substr(2), 16, limit) : ParseDigits(text, 10, limit);
}

}  // namespace vekt
