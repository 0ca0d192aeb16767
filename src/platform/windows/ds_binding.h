#pragma once

#include <optional>

#include "platform/domain_account.h"
#include "platform/windows/win32.h"
// After <windows.h>.
#include <rpc.h>

#include <ntdsapi.h>

namespace vekt {

using DsCredentials = Owned<RPC_AUTH_IDENTITY_HANDLE, DsFreePasswordCredentials>;

/// Without an account they are empty, which stands for the thread's own.
Result<DsCredentials> MakeDsCredentials(const std::optional<DomainAccount>& account);

/// A binding to the directory service of a domain controller, for the functions of <ntdsapi.h>.
class DsBinding {
 public:
  /// With a null controller the locator finds one of the domain.
  static Result<DsBinding> Open(const wchar_t* controller, const Text& domain, DsCredentials credentials);

  HANDLE get() const { return handle_.get(); }

 private:
  static void Unbind(HANDLE handle) { DsUnBindW(&handle); }

  // The binding goes on using its credentials, so they are released after it.
  DsCredentials credentials_;
  Owned<HANDLE, Unbind> handle_;
};

}  // namespace vekt
