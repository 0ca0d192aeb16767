#include "domains/error_legend.h"

#include <gtest/gtest.h>

namespace vekt {
namespace {

const FileTime kNow = FileTime::FromUnixSeconds(1'700'000'000);

FileTime DaysAgo(int64_t days, int64_t secondsLater = 0) {
  return {kNow.ticks - days * FileTime::kTicksPerDay + secondsLater * FileTime::kTicksPerSecond};
}

TEST(ErrorLegendTest, EachClassBeginsAtItsShareOfTheLifetime) {
  for (const auto& [days, legend] : {std::pair{45, 2}, {90, 3}, {135, 4}, {162, 5}, {180, 6}}) {
    EXPECT_EQ(GetErrorLegend(DaysAgo(days), kNow, 180), legend) << days;
    EXPECT_EQ(GetErrorLegend(DaysAgo(days, 1), kNow, 180), legend - 1) << days;
  }
}

TEST(ErrorLegendTest, AnUnknownLifetimeIsSixtyDays) {
  EXPECT_EQ(GetErrorLegend(DaysAgo(59), kNow, std::nullopt), 5);
  EXPECT_EQ(GetErrorLegend(DaysAgo(60), kNow, std::nullopt), 6);
  EXPECT_EQ(GetErrorLegend(FileTime(), kNow, std::nullopt), 6);
}

TEST(ErrorLegendTest, CopesWithNoLifetimeAndWithClocksThatDiffer) {
  EXPECT_EQ(GetErrorLegend(kNow, kNow, 0), 6);
  EXPECT_EQ(GetErrorLegend(DaysAgo(0, 90), kNow, 60), 1);
}

}  // namespace
}  // namespace vekt
