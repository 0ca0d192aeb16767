#pragma once

#include <optional>

#include "platform/domain_account.h"
#include "platform/windows/win32.h"
// After <windows.h>.
#include <rpc.h>

#include <ntdsapi.h>

namespace vekt {

/// A binding to the directory service of a domain controller, for the functions of <ntdsapi.h>.
class DsBinding {
 public:
  /// Without a controller the locator finds one of the domain. Without an account it binds as the thread.
  static Result<DsBinding> Open(const std::optional<Text>& controller, const Text& domain,
                                const std::optional<DomainAccount>& account);

  HANDLE get() const { return handle_.get(); }

 private:
  static void Unbind(HANDLE handle) { DsUnBindW(&handle); }

  // The binding goes on using its credentials, so they are released after it.
  Owned<RPC_AUTH_IDENTITY_HANDLE, DsFreePasswordCredentials> credentials_;
  Owned<HANDLE, Unbind> handle_;
};

}  // namespace vekt
