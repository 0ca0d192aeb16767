#include "reports/account_times.h"

namespace vekt {

Text ReportTime(int64_t milliseconds) { return ToDecimal(FileTime::FromUnixSeconds(milliseconds / 1000).ticks); }

int64_t ParseStoredDuration(TextView stored) {
  const int64_t negated = LeadingInt64(stored);
  return negated == kForever ? kForever : -negated;
}

FileTime After(FileTime start, int64_t duration) {
  using Limits = std::numeric_limits<int64_t>;
  if (duration > 0 && start.ticks > Limits::max() - duration) return {Limits::max()};
  if (duration < 0 && start.ticks < Limits::min() - duration) return {Limits::min()};
  return {start.ticks + duration};
}

bool IsLockoutCurrent(FileTime lockedAt, int64_t duration, FileTime now) {
  return duration == kForever || (lockedAt <= now && now < After(lockedAt, duration));
}

bool HasPasswordExpired(FileTime setAt, int64_t maximumAge, FileTime now) {
  return maximumAge != kForever && After(setAt, maximumAge) <= now;
}

bool ExpiresSoon(FileTime setAt, int64_t maximumAge, FileTime now, int64_t window) {
  const FileTime expiry = After(setAt, maximumAge);
  return maximumAge != kForever && now < expiry && expiry < After(now, window);
}

}  // namespace vekt
