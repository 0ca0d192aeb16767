#include "base/file_time.h"

#include <limits>

#include "base/digits.h"
#include "base/format.h"

namespace vekt {
namespace {

using Limits = std::numeric_limits<int64_t>;

constexpr int kFirstYear = 1601;
/// The last whole year that the ticks can count.
constexpr int kLastYear = 30827;
constexpr int64_t kDaysPer400Years = 146'097;

int64_t FloorDivide(int64_t dividend, int64_t divisor) { return dividend / divisor - (dividend % divisor < 0 ? 1 : 0); }
int64_t FloorModulo(int64_t dividend, int64_t divisor) { return (dividend % divisor + divisor) % divisor; }

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DaysInMonth(int year, int month) {
  if (month == 2) return IsLeapYear(year) ? 29 : 28;
  return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
}

int64_t DaysBeforeYear(int year) {
  const int64_t years = year - kFirstYear;
  return 365 * years + FloorDivide(years, 4) - FloorDivide(years, 100) + FloorDivide(years, 400);
}

FileTime FromUnix(int64_t count, int64_t ticksPerUnit) {
  const int64_t epoch = FileTime::kUnixEpoch / ticksPerUnit;
  if (count > Limits::max() / ticksPerUnit - epoch) return {Limits::max()};
  if (count < Limits::min() / ticksPerUnit - epoch) return {Limits::min()};
  return {(count + epoch) * ticksPerUnit};
}

TextView TakeDigits(TextView& text) {
  const TextView digits = text.substr(0, text.find_first_not_of(u"0123456789"));
  text.remove_prefix(digits.size());
  return digits;
}

int NumberAt(TextView digits, size_t at, size_t length) { return LeadingInt32(digits.substr(at, length)); }

/// Minutes east of UTC, from "Z" or "+0130".
std::optional<int> ParseZone(TextView zone) {
  if (zone == u"Z") return 0;
  if (zone.size() != 5 || (zone[0] != u'+' && zone[0] != u'-')) return std::nullopt;
  const std::optional<uint64_t> hours = ParseDigits(zone.substr(1, 2), 10, 23);
  const std::optional<uint64_t> minutes = ParseDigits(zone.substr(3, 2), 10, 59);
  if (!hours || !minutes) return std::nullopt;
  return static_cast<int>(*hours * 60 + *minutes) * (zone[0] == u'-' ? -1 : 1);
}

}  // namespace

FileTime FileTime::FromUnixSeconds(int64_t seconds) { return FromUnix(seconds, kTicksPerSecond); }
FileTime FileTime::FromUnixMilliseconds(int64_t milliseconds) { return FromUnix(milliseconds, kTicksPerMillisecond); }

std::optional<FileTime> FileTime::FromCivil(const CivilTime& civil) {
  const auto within = [](int number, int first, int last) { return number >= first && number <= last; };
  if (!within(civil.year, kFirstYear, kLastYear) || !within(civil.month, 1, 12) ||
      !within(civil.day, 1, DaysInMonth(civil.year, civil.month)) || !within(civil.hour, 0, 23) ||
      !within(civil.minute, 0, 59) || !within(civil.second, 0, 59) || !within(civil.millisecond, 0, 999)) {
    return std::nullopt;
  }
  int64_t days = DaysBeforeYear(civil.year) + civil.day - 1;
  for (int month = 1; month < civil.month; ++month) days += DaysInMonth(civil.year, month);
  return FileTime{days * kTicksPerDay + (civil.hour * 60 + civil.minute) * kTicksPerMinute +
                  civil.second * kTicksPerSecond + civil.millisecond * kTicksPerMillisecond};
}

std::optional<FileTime> FileTime::Parse(TextView text) {
  const TextView digits = TakeDigits(text);
  if (digits.size() != 12 && digits.size() != 14) return std::nullopt;
  const size_t yearLength = digits.size() - 10;
  CivilTime civil{.year = NumberAt(digits, 0, yearLength),
                  .month = NumberAt(digits, yearLength, 2),
                  .day = NumberAt(digits, yearLength + 2, 2),
                  .hour = NumberAt(digits, yearLength + 4, 2),
                  .minute = NumberAt(digits, yearLength + 6, 2),
                  .second = NumberAt(digits, yearLength + 8, 2)};
  if (yearLength == 2) civil.year += civil.year < 50 ? 2000 : 1900;

  if (text.starts_with(u'.') || text.starts_with(u',')) {
    text.remove_prefix(1);
    const TextView fraction = TakeDigits(text);
    if (fraction.empty()) return std::nullopt;
    civil.millisecond = NumberAt(Concat(fraction, u"00"), 0, 3);
  }

  const std::optional<int> zone = ParseZone(text);
  const std::optional<FileTime> local = FromCivil(civil);
  if (!zone || !local) return std::nullopt;
  return FileTime{local->ticks - *zone * kTicksPerMinute};
}

int64_t FileTime::ToUnixMilliseconds() const {
  return FloorDivide(ticks, kTicksPerMillisecond) - kUnixEpoch / kTicksPerMillisecond;
}

CivilTime FileTime::ToCivil() const {
  int64_t days = FloorDivide(ticks, kTicksPerDay);
  CivilTime civil;
  // The estimate is never too early, and at most two years late.
  civil.year = kFirstYear + static_cast<int>(FloorDivide(days * 400, kDaysPer400Years)) + 1;
  while (DaysBeforeYear(civil.year) > days) --civil.year;
  days -= DaysBeforeYear(civil.year);
  while (days >= DaysInMonth(civil.year, civil.month)) days -= DaysInMonth(civil.year, civil.month++);
  civil.day = static_cast<int>(days) + 1;

  const auto milliseconds = static_cast<int>(FloorModulo(ticks, kTicksPerDay) / kTicksPerMillisecond);
  civil.hour = milliseconds / 3'600'000;
  civil.minute = milliseconds / 60'000 % 60;
  civil.second = milliseconds / 1'000 % 60;
  civil.millisecond = milliseconds % 1'000;
  return civil;
}

Text FileTime::ToGeneralizedTime() const {
  const CivilTime civil = ToCivil();
  return Format("%04d%02d%02d%02d%02d%02d.0Z", civil.year, civil.month, civil.day, civil.hour, civil.minute,
                civil.second);
}

}  // namespace vekt
