// Text is UTF-16 everywhere, as Java and Windows have it. Nothing passes through a code page.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vekt {

using Text = std::u16string;
using TextView = std::u16string_view;
using Texts = std::vector<Text>;
/// Attribute names.
using Names = std::vector<Text>;

/// An unpaired surrogate, or a malformed sequence, becomes U+FFFD.
std::string ToUtf8(TextView text);
Text FromUtf8(std::string_view bytes);

// Letter case follows Unicode's simple one-to-one mappings, whatever the locale, so lengths never change.
Text ToLower(TextView text);
Text ToUpper(TextView text);
int CompareIgnoreCase(TextView a, TextView b);
bool EqualsIgnoreCase(TextView a, TextView b);
bool StartsWithIgnoreCase(TextView text, TextView prefix);
/// The position of the first occurrence at or after `from`, or `Text::npos`.
size_t FindIgnoreCase(TextView text, TextView sought, size_t from = 0);
bool IsAnyOfIgnoreCase(TextView text, std::span<const TextView> candidates);
bool IsAnyOfIgnoreCase(TextView text, std::initializer_list<TextView> candidates);
bool ContainsIgnoreCase(const Texts& list, TextView text);

/// Hash and equality for containers whose keys ignore case; see text_set.h.
struct HashIgnoringCase {
  using is_transparent = void;
  size_t operator()(TextView text) const;
};
struct EqualIgnoringCase {
  using is_transparent = void;
  bool operator()(TextView a, TextView b) const { return EqualsIgnoreCase(a, b); }
};

template <class... Pieces>
Text Concat(const Pieces&... pieces) {
  Text text;
  ((text += pieces), ...);
  return text;
}
Text Join(const Texts& pieces, TextView separator);
/// Keeps empty pieces, so there is always one more piece than separators.
Texts Split(TextView text, char16_t separator);
/// Without leading and trailing blanks, tabs and line ends.
TextView Trim(TextView text);
/// Occurrences do not overlap and inserted text is not scanned again. An empty `search` replaces nothing.
Text ReplaceAll(TextView source, TextView search, TextView replacement);
/// What follows the last separator; the whole text when there is none.
Text GetTextAfterLast(TextView text, char16_t separator);

/// Whether the text is "true", in any case.
bool IsTrue(TextView text);
/// "true" or "false".
constexpr const char16_t* TruthText(bool truth) { return truth ? u"true" : u"false"; }

/// Signed decimal.
Text ToDecimal(int64_t number);
/// The whole text as a decimal number with an optional sign; nothing for anything else, or on overflow.
std::optional<int64_t> ParseInteger(TextView text);
/// Reads as `atoi` does: blanks, a sign, digits up to the first other character; 0 without digits. Saturates.
int32_t LeadingInt32(TextView text);
int64_t LeadingInt64(TextView text);

}  // namespace vekt
