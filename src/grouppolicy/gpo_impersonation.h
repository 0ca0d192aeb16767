// Most Group Policy work logs the session's account on in the domain of the connection, not in the account's own.
#pragma once

#include "core/impersonation.h"

namespace vekt {

[[nodiscard]] inline Result<Impersonation> ImpersonateInDomain(const Session& session) {
  const ServerDetails& details = session.details();
  return Impersonate(details.userName, details.domainName, details.credentials.password);
}

/// The same, with a line that tells the outcome.
[[nodiscard]] inline Result<Impersonation> ImpersonateInDomainLogged(const Session& session) {
  return LogOutcome(ImpersonateInDomain(session), LogChannel::General);
}

/// The pickers' logon, which is in the account's own domain.
[[nodiscard]] inline Result<Impersonation> ImpersonateInOwnDomainLogged(const Session& session) {
  return LogOutcome(Impersonate(session), LogChannel::General);
}

}  // namespace vekt
