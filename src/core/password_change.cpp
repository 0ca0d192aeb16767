#include "core/password_change.h"

#include "platform/directory/user_flags.h"

namespace vekt {

std::optional<bool> CantChangePassword(const Session& session, TextView accountName) {
  const Result<DirectoryEntry> domain = session.OpenDomain();
  const Result<UserAccount> account = domain ? UserAccount::Find(*domain, accountName) : Fail(domain.error());
  if (account) return (account->flags() & user_flag::kCannotChangePassword) != 0;
  Log(kCourse, "Binding to %ws ,Failed in CantChangePassword,hr:%x",
      Format("WinNT://%ws/%ws,user", session.details().chosenDC, accountName), account.error());
  return std::nullopt;
}

}  // namespace vekt
