// Wine ends the process instead of failing these calls, so there they are not made.
#include "platform/windows/ds_binding.h"

namespace vekt {

Result<DsCredentials> MakeDsCredentials(const std::optional<DomainAccount>& account) {
  DsCredentials credentials;
  if (!account || RunsUnderWine()) return credentials;
  const Status made = ToStatus(DsMakePasswordCredentialsW(Wide(account->user), WideOrNull(account->domain),
                                                          Wide(account->password), credentials.Out()));
  if (!made.ok()) return Fail(made);
  return credentials;
}

Result<DsBinding> DsBinding::Open(const wchar_t* controller, const Text& domain, DsCredentials credentials) {
  if (RunsUnderWine()) return Fail(win32::kNotSupported);
  DsBinding binding;
  binding.credentials_ = std::move(credentials);
  const Status bound =
      ToStatus(DsBindWithCredW(controller, WideOrNull(domain), binding.credentials_.get(), binding.handle_.Out()));
  if (!bound.ok()) return Fail(bound);
  return binding;
}

}  // namespace vekt
