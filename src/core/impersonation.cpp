#include "core/impersonation.h"

namespace vekt {

Impersonation::~Impersonation() {
  if (!active_) return;
  const Status reverted = scope_ ? scope_->Revert() : Status();
  LogFromDestructor([&] {
    if (reverted.ok()) {
      Log(kCourse, "Impersonate Reverted");
    } else {
      Log(kCourse, "Revert Impersonate failes :%x", reverted);
    }
  });
}

Result<Impersonation> Impersonate(const std::optional<Text>& userName, TextView domain, TextView password) {
  if (!userName) return Impersonation(std::nullopt);

  Log(kCourse, "impersonate starts with userName: %ws  domainName: %ws", *userName, domain);
  auto scope = ImpersonationScope::Begin(*userName, Text(domain), Text(password));
  if (scope) return Impersonation(*std::move(scope));

  const ImpersonationFailure& failure = scope.error();
  Log(kCourse, failure.duringLogon ? NumberFormat("Logon User Error :%x") : NumberFormat("ImpersonateLoggedOnUser :%x"),
      failure.status);
  return Fail(failure.status);
}

Result<Impersonation> Impersonate(const Session& session) {
  const ServerDetails& details = session.details();
  return Impersonate(details.userName, details.userDomainName, details.credentials.password);
}

Result<Impersonation> LogOutcome(Result<Impersonation> logon, LogChannel channel, LogLevel level) {
  LogTo(channel, level, logon ? PlainFormat("Sucessfully impersonates") : PlainFormat("Impersonates failed"));
  return logon;
}

}  // namespace vekt
