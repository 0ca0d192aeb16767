#pragma once

#include <optional>

#include "base/text.h"

namespace vekt {

inline constexpr char16_t kWqlFilterAttribute[] = u"gPCWQLFilter";

/// How a GPO names its WMI filter: "[domain;filterId;flag]".
struct WqlFilter {
  Text domain;
  Text filterId;
  Text flag;

  Text ToString() const { return Concat(u'[', domain, u';', filterId, u';', flag, u']'); }

  bool operator==(const WqlFilter&) const = default;
};

/// Nothing for a value without a separator. Its first and last characters are taken for the brackets.
std::optional<WqlFilter> ParseWQLFilter(TextView value);

}  // namespace vekt
