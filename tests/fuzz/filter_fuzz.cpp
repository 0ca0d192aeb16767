// Search filters, and the values that are put into them.

#include <algorithm>

#include "base/digits.h"
#include "base/filter.h"
#include "fuzz/target.h"

namespace vekt::fuzz {
namespace {

using namespace std::string_view_literals;

/// Parentheses and the NUL never stand for themselves, and a backslash has two digits.
bool IsStandardComparison(TextView text) {
  for (size_t at = text.find(u'\\'); at != Text::npos; at = text.find(u'\\', at + 1)) {
    if (!LeadingHexByte(text.substr(at + 1))) return false;
  }
  // The `sv` literal keeps the NUL in the set; as a plain literal the set would end before it. A
  // closing parenthesis needs no test, since the caller cuts the text there.
  return text.contains(u'=') && !text.starts_with(u'=') && text.find_first_of(u"(\0"sv) == Text::npos;
}

/// Consumes one filter of RFC 4515.
bool TakeStandardFilter(TextView& text) {
  if (text.size() < 2 || text[0] != u'(') return false;
  const char16_t operation = text[1];
  if (u"&|!"sv.contains(operation)) {
    text.remove_prefix(2);
    do {
      if (!TakeStandardFilter(text)) return false;
    } while (operation != u'!' && text.starts_with(u'('));
  } else {
    // In "(a=b)" the parenthesis is at 4, so the length is 3. If there is none, the length is
    // huge, `substr` gives all the rest, and the test for the closing parenthesis fails.
    const TextView comparison = text.substr(1, text.find(u')') - 1);
    if (!IsStandardComparison(comparison)) return false;
    text.remove_prefix(1 + comparison.size());
  }
  if (!text.starts_with(u')')) return false;
  text.remove_prefix(1);
  return true;
}

void CheckAsFilter(TextView text) {
  const std::optional<Text> filter = NormalizeFilter(text);
  if (!filter) return;
  TextView rest = *filter;
  REQUIRE(TakeStandardFilter(rest) && rest.empty());
  // Normalizing must neither lose a comparison nor make one up.
  REQUIRE(std::ranges::count(*filter, u'=') == std::ranges::count(text, u'='));
  // Added parentheses can take a filter over the limit of nesting.
  if (std::ranges::count(*filter, u'(') < 100) REQUIRE(NormalizeFilter(*filter) == filter);
}

// An escape such as "\2a" takes three characters and gives one, here "*". A backslash without two
// digits is a fault of the escaping, hence the unchecked `value()`.
Text Unescaped(TextView value) {
  Text plain;
  while (!value.empty()) {
    const bool isEscape = value.front() == u'\\';
    plain += isEscape ? char16_t{LeadingHexByte(value.substr(1)).value()} : value.front();
    value.remove_prefix(isEscape ? 3 : 1);
  }
  return plain;
}

void CheckEscaped(TextView escaped, TextView value) {
  REQUIRE(escaped.find_first_of(u"*()\0"sv) == Text::npos && Unescaped(escaped) == value);
  // The value sits in the middle of a larger filter, so a character that still had a meaning would
  // change the structure around it.
  REQUIRE(NormalizeFilter(Concat(u"&(!a=", escaped, u")(b=c)")) == Concat(u"(&(!(a=", escaped, u"))(b=c))"));
}

}  // namespace

std::vector<Bytes> Seeds() {
  return TextSeeds({u"(&(a=b)(|(c=*)(d=x*y**))(!(e<=1))(f~=é))", u" (!a:1.2.840.113556.1.4.803:=2) ((b;binary>=*))",
                    uR"(cn=Ann (HR)\2a\(\, x)", u"*)(objectClass=*"});
}

void Check(ByteView input) {
  const Text text = AsText(input);
  CheckAsFilter(text);
  CheckEscaped(EscapeLdapFilterValue(text), text);
  CheckEscaped(EscapeLdapFilterValueWithSpaces(text), text);
  // Each byte becomes one character, just as `Unescaped` makes one character of each escape.
  CheckEscaped(EscapeLdapFilterBytes(input), Text(input.begin(), input.end()));
}

}  // namespace vekt::fuzz
