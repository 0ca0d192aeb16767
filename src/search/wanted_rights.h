#pragma once

#include <vector>

#include "base/acl.h"
#include "base/text_set.h"
#include "core/ace_template.h"

namespace vekt {

/// What the search for rights asks of an object's DACL. Either part may be empty, and then sets no condition.
struct WantedRights {
  /// In string form. An entry must name one of them.
  TextSet trustees;
  /// A single entry must fit them all; what different entries grant does not add up.
  std::vector<AceTemplate> templates;

  bool AreIn(const Acl& dacl) const;
};

}  // namespace vekt
