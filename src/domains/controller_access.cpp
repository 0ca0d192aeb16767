#include "domains/controller_access.h"

#include "core/impersonation.h"
#include "platform/clock.h"

namespace vekt {

std::optional<DomainAccount> AccountOf(const Session& session) {
  const ServerDetails& details = session.details();
  if (!details.userName) return std::nullopt;
  return DomainAccount{
      .user = *details.userName, .domain = details.domainName, .password = details.credentials.password};
}

void LogBindFailure(const Session& session, TextView controller, const Status& status) {
  Log(kCourse, "Cannot Bind to Domain Controller %ws with Username %ws Error :: %ld", controller,
      session.details().userName, status);
}

void LogBindSuccess(const Session& session, TextView controller) {
  Log(kCourse, "Bind to Domain Controller %ws with Username %ws is Successful", controller, session.details().userName);
}

ControllerBind BindController(const Session& session, const Text& name, const std::optional<Text>& dnsName,
                              FunctionRef<void(const Status&)> logFailure) {
  const auto bind = [&](const Text& host) {
    return replication::Binding::Open(host, session.details().domainName, AccountOf(session));
  };
  Result<replication::Binding> binding = bind(name);
  if (binding) return {std::move(binding)};
  logFailure(binding.error());
  if (!dnsName || dnsName->empty()) return {std::move(binding)};

  binding = bind(*dnsName);
  if (!binding) {
    LogBindFailure(session, *dnsName, binding.error());
    session.errors().Report(*dnsName, Severity::Severe, binding.error(), kReplicationBindErrorKey);
  }
  return {.binding = std::move(binding), .byDnsName = true};
}

std::expected<FileTime, ClockFailure> ReadClock(const Session& session, TextView controller, LogImpersonation log) {
  const Result<Impersonation> impersonation = Impersonate(session);
  if (log == LogImpersonation::Yes) {
    Log(kCourse, impersonation ? PlainFormat("Impersonate successful") : PlainFormat("Impersonate failed"));
  }
  if (!impersonation) return std::unexpected(ClockFailure{.duringLogon = true, .status = impersonation.error()});

  const Result<CivilTime> time = RemoteTimeOfDay(controller);
  if (!time) return std::unexpected(ClockFailure{.status = time.error()});
  return FileTime::FromCivil(*time).value_or(FileTime());
}

}  // namespace vekt
