// Turns SIDs into accounts for everything that shows permissions. The session's AccountLookupStatus says which
// machine is asked; while it is off, every SID fails with win32::kNoneMapped. The call remembers the answers.
#pragma once

#include "core/session.h"
#include "platform/accounts.h"

namespace vekt {

/// A failure is logged, and a denial turns the domain's lookups off, for this call and in the server.
Result<Account> LookupSid(const Session& session, const Sid& sid);
/// The same, but as long as lookups are on it asks `server`, or the chosen controller when that is empty.
Result<Account> LookupSidOn(const Session& session, TextView server, const Sid& sid);
/// A failure is not logged and turns nothing off.
Result<Account> LookupSidQuietly(const Session& session, const Sid& sid);

/// The other way, which is asked even while lookups are off. A failure is not logged.
Result<Account> LookupName(const Session& session, TextView name);

bool IsSidLookupOn(const Session& session);

/// How a row shows an owner or trustee: the account's name without its domain, or else the SID.
inline Text NameOrSid(const Result<Account>& account, const Sid& sid) {
  return account ? account->name : sid.ToString();
}

}  // namespace vekt
