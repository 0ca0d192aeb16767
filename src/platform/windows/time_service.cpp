#include "platform/time_service.h"

#include "platform/windows/w32time_stub.h"

namespace vekt::time_service {
namespace {

void FreeString(RPC_WSTR text) { RpcStringFreeW(&text); }
void FreeBinding(RPC_BINDING_HANDLE binding) { RpcBindingFree(&binding); }

using Binding = Owned<RPC_BINDING_HANDLE, FreeBinding>;

RPC_WSTR RpcText(const Text& text) { return reinterpret_cast<RPC_WSTR>(Wide(text)); }
/// An RPC_STATUS has the type of an HRESULT, but is a Win32 error.
Status FromRpc(RPC_STATUS status) { return static_cast<Code>(status); }

SEC_WINNT_AUTH_IDENTITY_W IdentityOf(const DomainAccount& account) {
  return {.User = RpcText(account.user),
          .UserLength = static_cast<ULONG>(account.user.size()),
          .Domain = RpcText(account.domain),
          .DomainLength = static_cast<ULONG>(account.domain.size()),
          .Password = RpcText(account.password),
          .PasswordLength = static_cast<ULONG>(account.password.size()),
          .Flags = SEC_WINNT_AUTH_IDENTITY_UNICODE};
}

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
  // The binding points to the identity, which therefore outlives it.
  SEC_WINNT_AUTH_IDENTITY_W identity = account ? IdentityOf(*account) : SEC_WINNT_AUTH_IDENTITY_W{};
  const Result<Binding> binding = BindToPipe(host, pipe);
  if (!binding) return {.status = binding.error()};
  const Status authentication = SetTimeSyncAuthInfo(*binding, host, account ? &identity : nullptr);
  if (!authentication.ok()) return {.authentication = authentication, .status = authentication};

  const Result<Code> answer = W32TimeSync(binding->get(), /*wait=*/true, flags);
  return {.authentication = authentication, .brokenOff = !answer, .status = answer ? *answer : answer.error()};
}

}  // namespace vekt::time_service
