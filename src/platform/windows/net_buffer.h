#pragma once

#include "platform/windows/win32.h"
// After <windows.h>.
#include <lm.h>

namespace vekt {

/// What a network management function allocated.
template <class T>
using NetBuffer = Owned<T*, NetApiBufferFree>;

}  // namespace vekt
