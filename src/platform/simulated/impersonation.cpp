// Any password is taken. A test refuses a logon by scripting its failure on the local machine.
#include "platform/impersonation.h"

#include <utility>

#include "platform/simulated/machine.h"

namespace vekt {

using simulated::Machine;
using simulated::ThreadIdentity;

struct ImpersonationScope::PreviousIdentity {
  Text name;
};

std::expected<ImpersonationScope, ImpersonationFailure> ImpersonationScope::Begin(TextView user, TextView domain,
                                                                                  TextView /*password*/,
                                                                                  LogonKind /*kind*/) {
  const Text identity = domain.empty() ? Text(user) : Concat(domain, u"\\", user);
  const Machine machine = Machine::Local();
  if (Status status = machine.Attempt("impersonation.logon", identity); !status.ok()) {
    return std::unexpected(ImpersonationFailure{.duringLogon = true, .status = status});
  }
  if (Status status = machine.Attempt("impersonation.begin", identity); !status.ok()) {
    return std::unexpected(ImpersonationFailure{.duringLogon = false, .status = status});
  }
  return ImpersonationScope(std::make_unique<PreviousIdentity>(std::exchange(ThreadIdentity(), identity)));
}

ImpersonationScope::ImpersonationScope(std::unique_ptr<PreviousIdentity> previous) : previous_(std::move(previous)) {}
ImpersonationScope::ImpersonationScope(ImpersonationScope&&) noexcept = default;
ImpersonationScope::~ImpersonationScope() { static_cast<void>(Revert()); }

Status ImpersonationScope::Revert() {
  if (!previous_) return {};
  Status status = Machine::Local().Attempt("impersonation.revert", ThreadIdentity());
  ThreadIdentity() = std::move(previous_->name);
  previous_.reset();
  return status;
}

}  // namespace vekt
