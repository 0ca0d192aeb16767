// Letter case of single UTF-16 units. Text is compared with the functions of text.h.
#pragma once

namespace vekt {

char16_t NonAsciiToLower(char16_t unit);
char16_t NonAsciiToUpper(char16_t unit);

inline char16_t LowerCaseOf(char16_t unit) {
  if (unit >= 0x80) return NonAsciiToLower(unit);
  return unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit - u'A' + u'a') : unit;
}

inline char16_t UpperCaseOf(char16_t unit) {
  if (unit >= 0x80) return NonAsciiToUpper(unit);
  return unit >= u'a' && unit <= u'z' ? static_cast<char16_t>(unit - u'a' + u'A') : unit;
}

}  // namespace vekt
