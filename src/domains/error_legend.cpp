#include "domains/error_legend.h"

#include <algorithm>
#include <array>

namespace vekt {
namespace {

constexpr uint32_t kDefaultLifetimeDays = 60;
constexpr int64_t kMillisecondsPerDay = FileTime::kTicksPerDay / FileTime::kTicksPerMillisecond;
/// The percentages at which the classes 2 to 6 begin.
constexpr std::array<int64_t, 5> kThresholds{25, 50, 75, 90, 100};

}  // namespace

int32_t GetErrorLegend(FileTime lastSuccess, FileTime now, std::optional<uint32_t> lifetimeDays) {
  // The two times come from different clocks, so the age may be negative: that is the mildest class.
  const int64_t age = now.ToUnixMilliseconds() - lastSuccess.ToUnixMilliseconds();
  const int64_t lifetime = lifetimeDays.value_or(kDefaultLifetimeDays) * kMillisecondsPerDay;
  const int64_t percentage = lifetime == 0 ? kThresholds.back() : age * 100 / lifetime;
  return 1 + static_cast<int32_t>(std::ranges::upper_bound(kThresholds, percentage) - kThresholds.begin());
}

}  // namespace vekt
