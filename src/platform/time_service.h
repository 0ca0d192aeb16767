// The Windows Time service of another machine, through its remote protocol.
#pragma once

#include <cstdint>
#include <optional>

#include "base/status.h"
#include "base/text.h"
#include "platform/domain_account.h"

namespace vekt::time_service {

struct Attempt {
  /// Nothing when it did not get as far as setting the binding's authentication.
  std::optional<Status> authentication;
  /// Whether the RPC runtime broke the call off, as opposed to the service answering it.
  bool brokenOff = false;
  Status status;
};

/// Asks the service behind a named pipe to resynchronise its clock, and waits until it has. `flags` are the
/// protocol's. Without an account it calls as the thread.
Attempt Resynchronize(const Text& host, const Text& pipe, const std::optional<DomainAccount>& account, uint32_t flags);

}  // namespace vekt::time_service
