#include "grouppolicy/wql_filter.h"

namespace vekt {

std::optional<WqlFilter> ParseWQLFilter(TextView value) {
  const size_t first = value.find(u';');
  if (first == TextView::npos) return std::nullopt;
  const size_t last = value.rfind(u';');

  const auto between = [&](size_t start, size_t end) {
    return Text(start < end ? value.substr(start, end - start) : u"");
  };
  return WqlFilter{.domain = between(1, first),
                   .filterId = between(first + 1, last == first ? value.size() : last),
                   .flag = between(last + 1, value.size() - 1)};
}

}  // namespace vekt
