// The arithmetic of lockouts and password ages. Durations count 100 ns, and the present is always an argument.
#pragma once

#include <cstdint>
#include <limits>

#include "base/file_time.h"
#include "base/text.h"

namespace vekt {

/// The duration of a lockout that only an administrator ends, or of a password that never expires.
inline constexpr int64_t kForever = std::numeric_limits<int64_t>::min();

/// Java's milliseconds since 1970 as a filter takes them: a FILETIME in decimal, cut to whole seconds.
Text ReportTime(int64_t milliseconds);

/// A duration from the text of a policy's attribute, which holds it negated.
int64_t ParseStoredDuration(TextView stored);

/// Saturates.
FileTime After(FileTime start, int64_t duration);

bool IsLockoutCurrent(FileTime lockedAt, int64_t duration, FileTime now);
bool HasPasswordExpired(FileTime setAt, int64_t maximumAge, FileTime now);
/// Strictly after `now`, and strictly before the end of the window.
bool ExpiresSoon(FileTime setAt, int64_t maximumAge, FileTime now, int64_t window);

}  // namespace vekt
