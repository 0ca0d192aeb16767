/*
 * Parses generalized time and converts between ticks, civil time and Unix time. The tests go from
 * single literal cases, through a whole calendar cycle, to the ends of the 64-bit range, where
 * conversions must saturate or round down.
 */
#include "base/file_time.h"

#include <gtest/gtest.h>

namespace vekt {
namespace {

TEST(FileTime, ParsesTheDirectorysForms) {
  // A fraction of .25 means 250 ms. The two-digit year 24 is 2024, but 69 is 1969. An offset is
  // subtracted: 01:30 at +0130 is midnight UTC.
  const std::pair<TextView, int64_t> cases[] = {
      {u"19700101000000.0Z", 0},
      {u"20240229235959.25Z", 1'709'251'199'250},
      {u"240229235959Z", 1'709'251'199'000},
      {u"691231235959Z", -1'000},
      {u"19700101013000.0+0130", 0},
      {u"16010101000000.0Z", -11'644'473'600'000},
  };
  for (const auto& [text, milliseconds] : cases) {
    EXPECT_EQ(FileTime::Parse(text), FileTime::FromUnixMilliseconds(milliseconds)) << ToUtf8(text);
  }
  for (const TextView bad : {u"", u"21000229000000.0Z", u"20241301000000Z", u"20240101240000Z", u"20240101000000",
                             u"20240101000000.Z", u"20240101000000Zx", u"16001231000000Z"}) {
    EXPECT_EQ(FileTime::Parse(bad), std::nullopt) << ToUtf8(bad);
  }
}

TEST(FileTime, EveryDayOfTheCalendarCycleRoundTrips) {
  // The Gregorian calendar repeats after 146,097 days, so this covers one cycle and the first day
  // of the next.
  for (int64_t day = 1; day <= 146'098; ++day) {
    const FileTime lastMillisecond{day * FileTime::kTicksPerDay - FileTime::kTicksPerMillisecond};
    ASSERT_EQ(FileTime::FromCivil(lastMillisecond.ToCivil()), lastMillisecond) << day;
  }
  EXPECT_EQ(FileTime::FromUnixSeconds(951'786'123).ToGeneralizedTime(), u"20000229010203.0Z");
}

TEST(FileTime, ExtremesDoNotOverflow) {
  EXPECT_EQ(FileTime::FromUnixSeconds(INT64_MAX).ticks, INT64_MAX);
  EXPECT_EQ(FileTime::FromUnixMilliseconds(INT64_MIN).ticks, INT64_MIN);
  EXPECT_EQ(FileTime{INT64_MAX}.ToCivil(), (CivilTime{30828, 9, 14, 2, 48, 5, 477}));
  EXPECT_EQ(FileTime{-1}.ToCivil(), (CivilTime{1600, 12, 31, 23, 59, 59, 999}));
  // Subtracting the Unix epoch from the ticks before dividing would overflow here and could give a
  // positive result.
  EXPECT_LT(FileTime{INT64_MIN}.ToUnixMilliseconds(), 0);
}

}  // namespace
}  // namespace vekt
