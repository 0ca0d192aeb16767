#include "platform/impersonation.h"

#include "platform/windows/win32.h"

namespace vekt {

struct ImpersonationScope::PreviousIdentity {
  /// None when the thread ran as the process.
  UniqueHandle token;
};

std::expected<ImpersonationScope, ImpersonationFailure> ImpersonationScope::Begin(TextView user, TextView domain,
                                                                                  TextView password, LogonKind kind) {
  const auto fail = [](bool duringLogon) { return std::unexpected(ImpersonationFailure{duringLogon, LastError()}); };
  const Text userText(user);
  const Text domainText(domain);
  const Text passwordText(password);
  const bool interactive = kind == LogonKind::Interactive;
  UniqueHandle token;
  if (!LogonUserW(Wide(userText), WideOrNull(domainText), Wide(passwordText),
                  interactive ? LOGON32_LOGON_INTERACTIVE : LOGON32_LOGON_NEW_CREDENTIALS,
                  interactive ? LOGON32_PROVIDER_DEFAULT : LOGON32_PROVIDER_WINNT50, token.Out())) {
    return fail(true);
  }

  auto previous = std::make_unique<PreviousIdentity>();
  if (!OpenThreadToken(GetCurrentThread(), TOKEN_IMPERSONATE, /*OpenAsSelf=*/TRUE, previous->token.Out()) &&
      GetLastError() != ERROR_NO_TOKEN) {
    return fail(false);
  }
  if (!ImpersonateLoggedOnUser(token.get())) return fail(false);
  return ImpersonationScope(std::move(previous));
}

ImpersonationScope::ImpersonationScope(std::unique_ptr<PreviousIdentity> previous) : previous_(std::move(previous)) {}
ImpersonationScope::ImpersonationScope(ImpersonationScope&&) noexcept = default;
ImpersonationScope::~ImpersonationScope() { static_cast<void>(Revert()); }

Status ImpersonationScope::Revert() {
  const std::unique_ptr<PreviousIdentity> previous = std::move(previous_);
  if (!previous) return {};
  const BOOL reverted = previous->token ? SetThreadToken(nullptr, previous->token.get()) : RevertToSelf();
  return reverted ? Status() : LastError();
}

}  // namespace vekt
