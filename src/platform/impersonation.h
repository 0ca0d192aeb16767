#pragma once

#include <expected>
#include <memory>

#include "base/status.h"
#include "base/text.h"

namespace vekt {

enum class LogonKind {
  /// The credentials serve towards other machines only, and are not checked before one of them asks.
  NewCredentials,
  Interactive,
};

struct ImpersonationFailure {
  /// False when the logon succeeded and the thread could not take it on.
  bool duringLogon = false;
  Status status;
};

/// Makes the calling thread another user while it lives. Scopes nest: each goes back to the identity that it found.
/// A scope ends on the thread that began it.
class ImpersonationScope {
 public:
  /// `domain` is empty for a user name that carries its own. A failure leaves the thread's identity as it was.
  static std::expected<ImpersonationScope, ImpersonationFailure> Begin(TextView user, TextView domain,
                                                                       TextView password,
                                                                       LogonKind kind = LogonKind::NewCredentials);

  ImpersonationScope(ImpersonationScope&&) noexcept;
  /// Assigning would end the older scope before the newer one.
  ImpersonationScope& operator=(ImpersonationScope&&) = delete;
  ~ImpersonationScope();

  /// Ends the scope early, for a caller that wants the outcome. Once it has ended this does nothing.
  Status Revert();

 private:
  struct PreviousIdentity;
  explicit ImpersonationScope(std::unique_ptr<PreviousIdentity> previous);

  std::unique_ptr<PreviousIdentity> previous_;
};

}  // namespace vekt
