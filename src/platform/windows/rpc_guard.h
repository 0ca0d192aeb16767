#pragma once

#include "base/function_ref.h"
#include "base/status.h"

namespace vekt {

/// Runs a remote procedure call, and gives the code of the structured exception with which the RPC runtime fails it,
/// if any. `call` must not throw, and must own nothing that needs a destructor.
Status GuardRpc(FunctionRef<void()> call);

}  // namespace vekt
