#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace vekt {

/// The largest counts so far, in descending order.
class Ranking {
 public:
  explicit Ranking(size_t places) : places_(places) {}

  /// Enters a count and gives its place, if it gets one. It goes behind its equals, but takes the last place from one.
  std::optional<size_t> GetInsertedPosition(size_t count) {
    if (counts_.size() == places_) {
      if (places_ == 0 || count < counts_.back()) return std::nullopt;
      counts_.pop_back();
    }
    const auto place = counts_.insert(std::ranges::upper_bound(counts_, count, std::greater()), count);
    return place - counts_.begin();
  }

 private:
  size_t places_;
  std::vector<size_t> counts_;
};

}  // namespace vekt
