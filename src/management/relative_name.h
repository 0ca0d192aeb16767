#pragma once

#include "base/text.h"

namespace vekt {

/// "type=name" as exactly one component of a DN. Java may have escaped the name already, so escapes that are there
/// stay, and only what is still special is escaped.
Text RelativeName(TextView type, TextView name);

}  // namespace vekt
