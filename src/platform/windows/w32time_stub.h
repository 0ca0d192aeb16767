// The client stub of the one operation of the W32Time interface that the library calls.
#pragma once

#include "platform/windows/win32.h"
// After <windows.h>.
#include <rpc.h>

namespace vekt {

/// The service's own answer, or the failure of the call.
Result<Code> W32TimeSync(RPC_BINDING_HANDLE binding, bool wait, uint32_t flags);

}  // namespace vekt
