// Verifying a password with an NTLM logon.
#pragma once

#include <expected>
#include <optional>

#include "base/sid.h"
#include "base/status.h"
#include "base/text.h"

namespace vekt {

struct NtlmRequest {
  /// Windows plays both ends of the exchange and asks its own domain. Linux has none, and logs on to this server.
  Text server;
  Text domain;
  Text user;
  Text password;
};

enum class NtlmStep { AcquireCredentials, Initialize, CompleteClientToken, Accept, CompleteServerToken };

struct NtlmFailure {
  NtlmStep step;
  /// A security status, such as 0x8009030C for a refused logon.
  Code code;
};

/// The account that was logged on, which need not be the one that was named; nothing when it cannot be told. A name or
/// password that no account could have is refused as the domain refuses a wrong password, at the step `Accept`.
std::expected<std::optional<Sid>, NtlmFailure> LogOnWithNtlm(const NtlmRequest& request);

}  // namespace vekt
