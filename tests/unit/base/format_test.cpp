/*
 * Checks at compile time that conversions fit their arguments, and at run time what Format writes
 * for them.
 */
#include "base/format.h"

#include <gtest/gtest.h>

namespace vekt {
namespace {

using format_detail::Matches;
// %% takes no argument, so two arguments are enough here.
static_assert(Matches("%ws is 100%% %I64i", std::array{ArgKind::String, ArgKind::Number}));
static_assert(!Matches("%d", std::array{ArgKind::String}));
static_assert(!Matches("%d %d", std::array{ArgKind::Number}));
static_assert(!Matches("none", std::array{ArgKind::Number}));

TEST(Format, NumbersHaveTheWidthOfTheirConversion) {
  const Status denied = hresult::kAccessDenied;
  EXPECT_EQ(Format("%x %X %d %ld %u", denied, 0xAB, denied, denied, -1),
            u"80070005 AB -2147024891 -2147024891 4294967295");
  // kNoCode is unsigned and 32 bits wide, so widening it must not extend a sign and print -1.
  EXPECT_EQ(Format("%I64i %lld %llu", INT64_MIN, kNoCode, int64_t{-1}),
            u"-9223372036854775808 4294967295 18446744073709551615");
  // The sign counts towards the width, and a longer number is not cut.
  EXPECT_EQ(Format("%02x|%04d|%3d|%02d", 5, -7, 7, 123), u"05|-007|  7|123");
}

TEST(Format, TextsPassWholeAndAreNotFormats) {
  EXPECT_EQ(Format("%ws %s %wc %ws 5%%", u"%d😀", std::string("é"), u'x', std::optional<Text>()),
            u"%d😀 é x (null) 5%");
}

}  // namespace
}  // namespace vekt
