#pragma once

#include <compare>
#include <cstdint>
#include <optional>

#include "base/text.h"

namespace vekt {

/// A date and time of day in UTC.
struct CivilTime {
  int year = 1601;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;

  bool operator==(const CivilTime&) const = default;
};

/// A point in time as Windows and the directory count it: 100-nanosecond ticks since 1601-01-01 UTC.
struct FileTime {
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 1'000 * kTicksPerMillisecond;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerDay = 24 * 60 * kTicksPerMinute;
  static constexpr int64_t kUnixEpoch = 116'444'736'000'000'000;

  int64_t ticks = 0;

  /// Both saturate.
  static FileTime FromUnixSeconds(int64_t seconds);
  static FileTime FromUnixMilliseconds(int64_t milliseconds);
  /// Nothing for a date that does not exist.
  static std::optional<FileTime> FromCivil(const CivilTime& civil);
  /// The directory's generalized time ("20240131235959.0Z") or UTC time ("240131235959Z").
  static std::optional<FileTime> Parse(TextView text);

  int64_t ToUnixMilliseconds() const;
  CivilTime ToCivil() const;
  /// "20240131235959.0Z"
  Text ToGeneralizedTime() const;

  auto operator<=>(const FileTime&) const = default;
};

}  // namespace vekt
