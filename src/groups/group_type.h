// A group's kind and scope, as `groupType` holds them and as Java's words ask for them.
#pragma once

#include <cstdint>

#include "platform/directory/row.h"

namespace vekt {

/// The groups of one kind, and perhaps of one scope.
struct GroupTypeSelection {
  /// In any case: a type other than "Security" is distribution, a scope other than "Universal" or "Global" is domain
  /// local.
  static GroupTypeSelection Parse(TextView type, TextView scope);

  /// False for a row without `groupType`.
  bool Selects(const Row& group) const;

  bool security = false;
  /// The scope's bit, or 0 for any.
  uint32_t scope = 0;
};

}  // namespace vekt
