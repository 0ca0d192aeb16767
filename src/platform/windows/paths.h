#pragma once

#include "base/status.h"
#include "base/text.h"

namespace vekt {

/// The absolute form. Refuses an empty path, a wildcard and a NUL, all of which would name something else.
Result<Text> FullPath(TextView path);
/// The full path, with the prefix that lifts the limit of 260 characters where it is needed.
Result<Text> SystemPath(TextView path);

}  // namespace vekt
