// Connections to other machines, which this logon session's later requests to them share. Failures are Win32 errors.
#pragma once

#include <optional>

#include "base/status.h"
#include "base/text.h"

namespace vekt::network {

/// There is already a connection to that machine under another account.
inline constexpr Code kCredentialConflict = 1219;

/// `remote` starts with two backslashes. Without a user or a password, the thread's own stands in.
Status Connect(const Text& remote, const std::optional<Text>& user, const std::optional<Text>& password);
/// Fails while files are open over the connection.
Status Disconnect(const Text& remote);

}  // namespace vekt::network
