#pragma once

#include <optional>

#include "core/session.h"

namespace vekt {

/// Whether the domain user of this account name may not change the password. The flag in `userAccountControl` means
/// nothing: the directory keeps this state in the user's DACL. Nothing, and a log line, when that cannot be read.
std::optional<bool> CantChangePassword(const Session& session, TextView accountName);

}  // namespace vekt
