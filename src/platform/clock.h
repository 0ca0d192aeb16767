#pragma once

#include "base/file_time.h"
#include "base/status.h"
#include "base/text.h"

namespace vekt {

/// Another machine's clock, in UTC and whole seconds. `host` may start with two backslashes.
Result<CivilTime> RemoteTimeOfDay(TextView host);

}  // namespace vekt
