/*
 * Checks the time arithmetic for accounts: conversion of report times, stored durations, lockouts
 * and password expiry, mostly at the exact tick where an answer changes.
 */
#include "reports/account_times.h"

#include <gtest/gtest.h>

namespace vekt {
namespace {

constexpr int64_t kLongest = std::numeric_limits<int64_t>::max();
constexpr FileTime kStart{1000};

TEST(AccountTimes, ReportTimesDropTheMillisecondsTowards1970) {
  // 1999 ms is cut to 1 s, or 10,000,000 ticks of 100 ns after 1970.
  EXPECT_EQ(ReportTime(1999), u"116444736010000000");
  EXPECT_EQ(ReportTime(-1), u"116444736000000000");
  EXPECT_EQ(ReportTime(-1000), u"116444735990000000");
  EXPECT_EQ(ReportTime(4'102'444'800'000), u"157469184000000000");  // The year 2100.
}

TEST(AccountTimes, StoredDurationsAreNegated) {
  EXPECT_EQ(ParseStoredDuration(u"-18000000000"), 18'000'000'000);
  // The smallest 64-bit number has no positive counterpart, so it is mapped to kForever instead of
  // being negated.
  EXPECT_EQ(ParseStoredDuration(u"-9223372036854775808"), kForever);
  EXPECT_EQ(ParseStoredDuration(u"never"), 0);
}

TEST(AccountTimes, ALockoutIncludesItsStartButNotItsEnd) {
  EXPECT_FALSE(IsLockoutCurrent(kStart, 50, {999}));
  EXPECT_TRUE(IsLockoutCurrent(kStart, 50, {1000}));
  EXPECT_TRUE(IsLockoutCurrent(kStart, 50, {1049}));
  EXPECT_FALSE(IsLockoutCurrent(kStart, 50, {1050}));
  EXPECT_FALSE(IsLockoutCurrent(kStart, -50, {1000}));
  EXPECT_TRUE(IsLockoutCurrent(kStart, kForever, {999}));
  // Start plus duration would overflow here, and the lockout must still count as current.
  EXPECT_TRUE(IsLockoutCurrent(kStart, kLongest, {5000}));
}

// With age 50 the password expires at 1050. At 1040 exactly the window of 10 remains, which isn't
// soon yet; 1041 to 1049 are.
TEST(AccountTimes, APasswordIsFirstDueAndThenExpiredButNeverBoth) {
  struct Case {
    int64_t age;
    int64_t now;
    bool soon;
    bool expired;
  };
  constexpr int64_t kWindow = 10;
  for (const Case& each :
       {Case{50, 1040, false, false}, Case{50, 1041, true, false}, Case{50, 1049, true, false},
        Case{50, 1050, false, true}, Case{kForever, 5000, false, false}, Case{kLongest, 5000, false, false}}) {
    SCOPED_TRACE(testing::Message() << "age " << each.age << " at " << each.now);
    EXPECT_EQ(ExpiresSoon(kStart, each.age, {each.now}, kWindow), each.soon);
    EXPECT_EQ(HasPasswordExpired(kStart, each.age, {each.now}), each.expired);
  }
  // Adding this window to the current time would overflow.
  EXPECT_TRUE(ExpiresSoon(kStart, 50, {1000}, kLongest));
}

}  // namespace
}  // namespace vekt
