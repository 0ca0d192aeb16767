#include "platform/sid_history.h"

#include "platform/windows/win32.h"
// After <windows.h>.
#include <rpc.h>
// After <rpc.h>.
#include <ntdsapi.h>

namespace vekt {
namespace {

using DsCredentials = Owned<RPC_AUTH_IDENTITY_HANDLE, DsFreePasswordCredentials>;

void Unbind(HANDLE binding) { DsUnBindW(&binding); }

/// Without a user name `made` stays empty.
Status MakeCredentials(const MigratedAccount& account, DsCredentials& made) {
  const auto& [user, password] = account.credentials;
  return user ? ToStatus(DsMakePasswordCredentialsW(Wide(*user), Wide(account.domain), Wide(password), made.Out()))
              : Status();
}

}  // namespace

SidHistoryOutcome AddSidHistory(const MigratedAccount& source, const MigratedAccount& target) {
  // Wine ends the process instead of failing these calls.
  if (RunsUnderWine()) return {SidHistoryStep::Bind, win32::kNotSupported};

  DsCredentials targetCredentials;
  if (Status made = MakeCredentials(target, targetCredentials); !made.ok()) {
    return {SidHistoryStep::TargetCredentials, made};
  }
  Owned<HANDLE, Unbind> binding;
  const wchar_t* controller = WideOrNull(target.controller);
  const DWORD bound = targetCredentials
                          ? DsBindWithCredW(controller, Wide(target.domain), targetCredentials.get(), binding.Out())
                          : DsBindW(controller, Wide(target.domain), binding.Out());
  if (bound != ERROR_SUCCESS) return {SidHistoryStep::Bind, ToStatus(bound)};

  DsCredentials sourceCredentials;
  if (Status made = MakeCredentials(source, sourceCredentials); !made.ok()) {
    return {SidHistoryStep::SourceCredentials, made};
  }
  const DWORD added =
      DsAddSidHistoryW(binding.get(), 0, Wide(source.domain), Wide(source.name), WideOrNull(source.controller),
                       sourceCredentials.get(), Wide(target.domain), Wide(target.name));
  return {SidHistoryStep::Add, ToStatus(added)};
}

}  // namespace vekt
