// How the replication reports reach a domain controller: its directory service and its clock.
#pragma once

#include <expected>
#include <optional>

#include "base/function_ref.h"
#include "core/session.h"
#include "platform/replication.h"

namespace vekt {

inline constexpr TextView kReplicationBindErrorKey = u"tirn.reports.replication.dc_repl.native.bind_error";

/// The session's account, in the session's domain. Nothing when the call works as the process.
std::optional<DomainAccount> AccountOf(const Session& session);

void LogBindFailure(const Session& session, TextView controller, const Status& status);
void LogBindSuccess(const Session& session, TextView controller);

struct ControllerBind {
  Result<replication::Binding> binding;
  /// Whether the DNS name was tried. When that failed too, it has been logged and reported.
  bool byDnsName = false;
};

/// Binds to the controller by its name; failing that, calls `logFailure` and tries its DNS name, if there is one.
ControllerBind BindController(const Session& session, const Text& name, const std::optional<Text>& dnsName,
                              FunctionRef<void(const Status&)> logFailure);

struct ClockFailure {
  /// The session's account could not be impersonated, so the clock was not asked.
  bool duringLogon = false;
  Status status;
};

enum class LogImpersonation { No, Yes };

/// A controller's clock in whole seconds, asked as the session's account.
std::expected<FileTime, ClockFailure> ReadClock(const Session& session, TextView controller,
                                                LogImpersonation log = LogImpersonation::Yes);

}  // namespace vekt
