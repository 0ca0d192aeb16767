#include "base/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

#include "base/letter_case.h"

namespace vekt {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr TextView kBlanks = u" \t\r\n";

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

char32_t NextCodePoint(TextView text, size_t& at) {
  const char32_t unit = text[at++];
  if (IsHighSurrogate(unit) && at < text.size() && IsLowSurrogate(text[at])) {
    return kFirstSupplementary + ((unit - 0xD800) << 10) + (text[at++] - 0xDC00);
  }
  return IsHighSurrogate(unit) || IsLowSurrogate(unit) ? kReplacementCharacter : unit;
}

/// A malformed sequence is consumed up to the first byte that cannot belong to it.
char32_t NextCodePoint(std::string_view utf8, size_t& at) {
  const auto lead = static_cast<uint8_t>(utf8[at++]);
  if (lead < 0x80) return lead;
  if (lead < 0xC2 || lead > 0xF4) return kReplacementCharacter;

  const int trailing = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  // The second byte's range rules out overlong forms, surrogates and what lies beyond U+10FFFF.
  uint8_t lowest = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
  uint8_t highest = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
  char32_t point = lead & (0x3F >> trailing);
  for (int i = 0; i < trailing; ++i, ++at, lowest = 0x80, highest = 0xBF) {
    const uint8_t byte = at < utf8.size() ? static_cast<uint8_t>(utf8[at]) : 0;
    if (byte < lowest || byte > highest) return kReplacementCharacter;
    point = point << 6 | (byte & 0x3F);
  }
  return point;
}

bool SameLetter(char16_t a, char16_t b) { return a == b || LowerCaseOf(a) == LowerCaseOf(b); }

struct LeadingNumber {
  int64_t value = 0;
  /// Whether the text is this number and nothing else.
  bool isExact = false;
};

LeadingNumber ReadLeadingNumber(TextView text) {
  const bool isNegative = text.starts_with(u'-');
  if (isNegative || text.starts_with(u'+')) text.remove_prefix(1);

  const uint64_t limit = uint64_t{std::numeric_limits<int64_t>::max()} + (isNegative ? 1 : 0);
  uint64_t magnitude = 0;
  bool isExact = !text.empty();
  for (const char16_t unit : text) {
    const uint64_t digit = static_cast<uint64_t>(unit) - u'0';
    if (digit > 9 || magnitude > (limit - digit) / 10) {
      if (digit <= 9) magnitude = limit;
      isExact = false;
      break;
    }
    magnitude = magnitude * 10 + digit;
  }
  return {static_cast<int64_t>(isNegative ? 0 - magnitude : magnitude), isExact};
}

}  // namespace

std::string ToUtf8(TextView text) {
  std::string utf8;
  utf8.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    const char32_t point = NextCodePoint(text, at);
    if (point < 0x80) {
      utf8 += static_cast<char>(point);
      continue;
    }
    int trailing = point < 0x800 ? 1 : point < kFirstSupplementary ? 2 : 3;
    utf8 += static_cast<char>(0xFF80 >> trailing | point >> 6 * trailing);
    while (trailing-- > 0) utf8 += static_cast<char>(0x80 | (point >> 6 * trailing & 0x3F));
  }
  return utf8;
}

Text FromUtf8(std::string_view bytes) {
  Text text(bytes.size(), u'\0');
  size_t length = 0;
  for (size_t at = 0; at < bytes.size();) {
    const char32_t point = NextCodePoint(bytes, at);
    if (point < kFirstSupplementary) {
      text[length++] = static_cast<char16_t>(point);
    } else {
      text[length++] = static_cast<char16_t>(0xD800 + ((point - kFirstSupplementary) >> 10));
      text[length++] = static_cast<char16_t>(0xDC00 + (point & 0x3FF));
    }
  }
  text.resize(length);
  return text;
}

Text ToLower(TextView text) {
  Text lower(text);
  std::ranges::transform(lower, lower.begin(), LowerCaseOf);
  return lower;
}

Text ToUpper(TextView text) {
  Text upper(text);
  std::ranges::transform(upper, upper.begin(), UpperCaseOf);
  return upper;
}

int CompareIgnoreCase(TextView a, TextView b) {
  const auto [inA, inB] = std::ranges::mismatch(a, b, SameLetter);
  if (inA == a.end()) return inB == b.end() ? 0 : -1;
  return inB == b.end() || LowerCaseOf(*inA) > LowerCaseOf(*inB) ? 1 : -1;
}

bool EqualsIgnoreCase(TextView a, TextView b) { return std::ranges::equal(a, b, SameLetter); }

bool StartsWithIgnoreCase(TextView text, TextView prefix) {
  return EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

size_t FindIgnoreCase(TextView text, TextView sought, size_t from) {
  for (size_t at = from; at <= text.size() && sought.size() <= text.size() - at; ++at) {
    if (StartsWithIgnoreCase(text.substr(at), sought)) return at;
  }
  return Text::npos;
}

bool IsAnyOfIgnoreCase(TextView text, std::span<const TextView> candidates) {
  return std::ranges::any_of(candidates, [&](TextView candidate) { return EqualsIgnoreCase(text, candidate); });
}

bool IsAnyOfIgnoreCase(TextView text, std::initializer_list<TextView> candidates) {
  return IsAnyOfIgnoreCase(text, std::span(candidates.begin(), candidates.size()));
}

bool ContainsIgnoreCase(const Texts& list, TextView text) {
  return std::ranges::any_of(list, [&](TextView element) { return EqualsIgnoreCase(element, text); });
}

size_t HashIgnoringCase::operator()(TextView text) const {
  uint64_t hash = 0xCBF29CE484222325;  // FNV-1a
  for (const char16_t unit : text) hash = (hash ^ LowerCaseOf(unit)) * 0x100000001B3;
  return hash;
}

Text Join(const Texts& pieces, TextView separator) {
  Text text;
  for (const Text& piece : pieces) {
    if (&piece != pieces.data()) text += separator;
    text += piece;
  }
  return text;
}

Texts Split(TextView text, char16_t separator) {
  Texts pieces;
  for (size_t end = 0; end != Text::npos; text.remove_prefix(end + 1)) {
    end = text.find(separator);
    pieces.emplace_back(text.substr(0, end));
  }
  return pieces;
}

TextView Trim(TextView text) {
  const size_t first = text.find_first_not_of(kBlanks);
  return first == Text::npos ? text.substr(0, 0) : text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

Text ReplaceAll(TextView source, TextView search, TextView replacement) {
  if (search.empty()) return Text(source);
  Text text;
  for (size_t at = source.find(search); at != Text::npos; at = source.find(search)) {
    text.append(source.substr(0, at)).append(replacement);
    source.remove_prefix(at + search.size());
  }
  text += source;
  return text;
}

Text GetTextAfterLast(TextView text, char16_t separator) {
  const size_t at = text.rfind(separator);
  return Text(at == Text::npos ? text : text.substr(at + 1));
}

bool IsTrue(TextView text) { return EqualsIgnoreCase(text, u"true"); }

Text ToDecimal(int64_t number) {
  std::array<char, 20> digits{};
  return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr};
}

std::optional<int64_t> ParseInteger(TextView text) {
  const LeadingNumber number = ReadLeadingNumber(text);
  return number.isExact ? std::optional(number.value) : std::nullopt;
}

int32_t LeadingInt32(TextView text) {
  using Limits = std::numeric_limits<int32_t>;
  return static_cast<int32_t>(std::clamp<int64_t>(LeadingInt64(text), Limits::min(), Limits::max()));
}

int64_t LeadingInt64(TextView text) { return ReadLeadingNumber(Trim(text)).value; }

}  // namespace vekt
