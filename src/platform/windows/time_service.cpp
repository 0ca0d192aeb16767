#include "platform/time_service.h"

#include "platform/windows/logon_identity.h"
#include "platform/windows/w32time_stub.h"

namespace vekt::time_service {
namespace {

void FreeString(RPC_WSTR text) { RpcStringFreeW(&text); }
void FreeBinding(RPC_BINDING_HANDLE binding) { RpcBindingFree(&binding); }

using Binding = Owned<RPC_BINDING_HANDLE, FreeBinding>;

RPC_WSTR RpcText(const Text& text) { return reinterpret_cast<RPC_WSTR>(Wide(text)); }
/// An RPC_STATUS has the type of an HRESULT, but is a Win32 error.
Status FromRpc(RPC_STATUS status) { return static_cast<Code>(status); }

Result<Binding> BindToPipe(const Text& host, const Text& pipe) {
  Owned<RPC_WSTR, FreeString> address;
  Binding binding;
  Status status = FromRpc(
      RpcStringBindingComposeW(nullptr, RpcText(u"ncacn_np"), RpcText(host), RpcText(pipe), nullptr, address.Out()));
  if (status.ok()) status = FromRpc(RpcBindingFromStringBindingW(address.get(), binding.Out()));
  if (!status.ok()) return Fail(status);
  return binding;
}

Status SetTimeSyncAuthInfo(const Binding& binding, const Text& host, SEC_WINNT_AUTH_IDENTITY_W* identity) {
  return FromRpc(RpcBindingSetAuthInfoW(binding.get(), RpcText(host), RPC_C_AUTHN_LEVEL_PKT_INTEGRITY,
                                        RPC_C_AUTHN_GSS_NEGOTIATE, identity, RPC_C_AUTHZ_NONE));
}

}  // namespace

Attempt Resynchronize(const Text& host, const Text& pipe, const std::optional<DomainAccount>& account, uint32_t flags) {
  if (account && !CouldBeAccount(account->user, account->domain, account->password)) {
    const Status refused = win32::kLogonFailure;
    return {.authentication = refused, .status = refused};
  }
  // The binding points to the identity, which therefore outlives it.
  SEC_WINNT_AUTH_IDENTITY_W identity =
      account ? LogonIdentity(account->user, account->domain, account->password) : SEC_WINNT_AUTH_IDENTITY_W{};
  const Result<Binding> binding = BindToPipe(host, pipe);
  if (!binding) return {.status = binding.error()};
  const Status authentication = SetTimeSyncAuthInfo(*binding, host, account ? &identity : nullptr);
  if (!authentication.ok()) return {.authentication = authentication, .status = authentication};

  const Result<Code> answer = W32TimeSync(binding->get(), /*wait=*/true, flags);
  return {.authentication = authentication, .brokenOff = !answer, .status = answer ? *answer : answer.error()};
}

}  // namespace vekt::time_service
