// A user's dial-in permission, written through the configuration objects of the Internet Authentication Service.
#pragma once

#include <expected>
#include <optional>

#include "base/function_ref.h"
#include "base/guid.h"
#include "base/status.h"
#include "base/text.h"
#include "platform/directory/directory.h"

namespace vekt {

enum class DialInStep { CreateInstance, Attach, GetUser, GetInterface, PutProperty, Apply };

struct DialInFailure {
  DialInStep step;
  Status status;
};

/// The class of those objects. It fails on a machine that does not have them.
Result<Guid> FindDialInService();

/// Works as the thread's identity, which must be in a COM apartment. `user` is the account name. Nothing for `allowed`
/// leaves the decision to the network policy. Only a simulated controller needs `openDomain`, to find its users.
std::expected<void, DialInFailure> WriteDialInPermission(const Guid& service, TextView computer, TextView user,
                                                         std::optional<bool> allowed,
                                                         FunctionRef<Result<DirectoryEntry>()> openDomain);

}  // namespace vekt
