/*
 * Checks the text helpers: UTF-8 conversion, case mapping and comparison, searching, splitting and
 * replacing, and number parsing. The cases lie at limits, such as the ends of each encoded length
 * and of the integer types, and where a simple loop would go wrong.
 */
#include "base/text.h"

#include <gtest/gtest.h>

#include "base/text_set.h"

namespace vekt {
namespace {

TEST(Text, Utf8RoundTripsAtEveryLengthBoundary) {
  // The NUL is built by count because a literal would end at it. The others are the first and last
  // characters of the lengths of one to four bytes.
  const Text text = Text(1, u'\0') + u"\x7F\u0080\u07FF\u0800\uFFFF\U00010000\U0010FFFF";
  const std::string utf8 = std::string(1, '\0') + "\x7F\u0080\u07FF\u0800\uFFFF\U00010000\U0010FFFF";
  EXPECT_EQ(ToUtf8(text), utf8);
  EXPECT_EQ(FromUtf8(utf8), text);
}

TEST(Text, MalformedInputIsReplacedAndSwallowsNothing) {
  EXPECT_EQ(ToUtf8(Text{0xD83D, u'a', 0xDE00, 0xD83D}), "\uFFFDa\uFFFD\uFFFD");
  // An impossible lead or second byte gives one U+FFFD per byte, as in the overlong slash C0 AF. A
  // sequence that starts well and breaks off gives a single one, and the character after it
  // survives.
  const std::pair<std::string_view, TextView> cases[] = {
      {"\xC0\xAF", u"\uFFFD\uFFFD"},
      {"\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"\xE2\x82)", u"\uFFFD)"},
      {"x\xF0\x9F\x98", u"x\uFFFD"},
  };
  for (const auto& [bytes, text] : cases) EXPECT_EQ(FromUtf8(bytes), text);
}

TEST(Text, CaseMapsOneToOne) {
  EXPECT_EQ(ToLower(u"@AZ[ÄŸĀāĹΣЖԱẞ😀Ａ"), u"@az[äÿāāĺσжաẞ😀ａ");
  EXPECT_EQ(ToUpper(u"`az{äÿĀāĺσжաß😀ａ"), u"`AZ{ÄŸĀĀĹΣЖԱß😀Ａ");
  // Unicode lowers the Kelvin sign to k, but here they stay apart, so that a name can't match
  // another spelled with a lookalike.
  EXPECT_FALSE(EqualsIgnoreCase(u"\u212A", u"k"));
  EXPECT_FALSE(EqualsIgnoreCase(u"admın", u"ADMIN"));
  // The 16-bit counter wraps to 0 after 0xFFFF, which ends the loop.
  for (char16_t unit = 1; unit != 0; ++unit) {
    const Text text(1, unit);
    ASSERT_TRUE(ToUpper(ToLower(text)) == text || ToLower(ToUpper(text)) == text) << int{unit};
  }
}

TEST(Text, ComparesAndSearchesIgnoringCase) {
  EXPECT_EQ(CompareIgnoreCase(u"Müller", u"MÜLLER"), 0);
  EXPECT_LT(CompareIgnoreCase(u"a", u"B"), 0);
  EXPECT_LT(CompareIgnoreCase(u"A", u"ab"), 0);
  // The order is that of lower case: a is 0x61, above the underscore at 0x5F, while A, at 0x41,
  // would come before it.
  EXPECT_GT(CompareIgnoreCase(u"A", u"_"), 0);
  EXPECT_FALSE(StartsWithIgnoreCase(u"ab", u"ABC"));
  EXPECT_EQ(FindIgnoreCase(u"dc=a,DC=", u"Dc=", 1), 5u);
  // A start beyond the end finds nothing, not even the empty text.
  EXPECT_EQ(FindIgnoreCase(u"abc", u"", 4), Text::npos);
  EXPECT_EQ((TextSet{u"CN=Émile", u"cn=éMILE", u"CN=Emile"}).size(), 2u);
}

TEST(Text, SplitsJoinsAndReplaces) {
  EXPECT_EQ(Split(u",a,,", u','), (Texts{u"", u"a", u"", u""}));
  EXPECT_EQ(Join({u"", u"a", u""}, u"--"), u"--a--");
  EXPECT_EQ(Trim(u" \ta b\r\n"), u"a b");
  EXPECT_EQ(Trim(u"  "), u"");
  EXPECT_EQ(ReplaceAll(u"aaa", u"aa", u"b"), u"ba");
  // Replaced text is not searched again, or this would never end.
  EXPECT_EQ(ReplaceAll(u"a-a", u"a", u"aa"), u"aa-aa");
  EXPECT_EQ(ReplaceAll(u"x", u"", u"y"), u"x");
  EXPECT_EQ(GetTextAfterLast(u"A\\B\\ann", u'\\'), u"ann");
  EXPECT_EQ(GetTextAfterLast(u"ann", u'\\'), u"ann");
  EXPECT_EQ(GetTextAfterLast(u"A\\", u'\\'), u"");
}

TEST(Text, NumbersAtTheirLimits) {
  for (const int64_t number : {INT64_MIN, int64_t{0}, INT64_MAX}) EXPECT_EQ(ParseInteger(ToDecimal(number)), number);
  for (const TextView bad : {u"", u"-", u" 1", u"1x", u"+-1", u"9223372036854775808", u"-9223372036854775809"}) {
    EXPECT_EQ(ParseInteger(bad), std::nullopt) << ToUtf8(bad);
  }
  EXPECT_EQ(LeadingInt32(u"  -12.5"), -12);
  EXPECT_EQ(LeadingInt32(u"x1"), 0);
  // Cutting 4294967296 to 32 bits would give 0, so the value must be clamped instead.
  EXPECT_EQ(LeadingInt32(u"+4294967296"), INT32_MAX);
  EXPECT_EQ(LeadingInt64(u"-99999999999999999999999"), INT64_MIN);
}

}  // namespace
}  // namespace vekt
