#pragma once

#include <optional>

#include "core/session.h"
#include "platform/impersonation.h"

namespace vekt {

/// While it lives, the thread reaches other machines as the account that it was made for.
class Impersonation {
 public:
  explicit Impersonation(std::optional<ImpersonationScope> scope) : scope_(std::move(scope)) {}
  Impersonation(Impersonation&& other) noexcept
      : scope_(std::move(other.scope_)), active_(std::exchange(other.active_, false)) {}
  ~Impersonation();

 private:
  std::optional<ImpersonationScope> scope_;
  bool active_ = true;
};

/// Without a user name the work runs as the process. After a failure, which is logged, the work must not run at all.
[[nodiscard]] Result<Impersonation> Impersonate(const std::optional<Text>& userName, TextView domain,
                                                TextView password);
/// As the session's account.
[[nodiscard]] Result<Impersonation> Impersonate(const Session& session);

/// Logs whether the logon succeeded, and passes it on.
[[nodiscard]] Result<Impersonation> LogOutcome(Result<Impersonation> logon, LogChannel channel,
                                               LogLevel level = kCourse);

}  // namespace vekt
