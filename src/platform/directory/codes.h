// From LDAP results to the HRESULTs that ADSI gives for them.
#pragma once

#include <optional>

#include "base/status.h"
#include "platform/ldap.h"

namespace vekt::directory {

Status ToStatus(const ldap::Outcome& outcome);
Status ToStatus(int ldapResult);

/// The Win32 error with which a controller starts its diagnostic text. Never 0.
std::optional<Code> ExtendedError(const Status& status);

/// Setting a password tells a breach of the password policy apart. Other writes do not, although the server gives the
/// same reason when it refuses to enable an account without a password.
Status ToPasswordStatus(Status status);

}  // namespace vekt::directory
