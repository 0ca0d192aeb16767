#pragma once

#include "base/status.h"
#include "base/text.h"

namespace vekt {

/// The absolute form. Refuses an empty path, a bare drive, a wildcard and a NUL, all of which would name something
/// else.
Result<Text> FullPath(TextView path);
/// The full path, with the prefix that lifts the limit of 260 characters where it is needed. "C:" is the root.
Result<Text> SystemPath(TextView path);

}  // namespace vekt
