#include "platform/windows/ds_binding.h"

namespace vekt {

Result<DsBinding> DsBinding::Open(const std::optional<Text>& controller, const Text& domain,
                                  const std::optional<DomainAccount>& account) {
  // Wine ends the process instead of failing these calls.
  if (RunsUnderWine()) return Fail(win32::kNotSupported);

  DsBinding binding;
  if (account) {
    const Status made = ToStatus(DsMakePasswordCredentialsW(Wide(account->user), WideOrNull(account->domain),
                                                            Wide(account->password), binding.credentials_.Out()));
    if (!made.ok()) return Fail(made);
  }
  const Status bound = ToStatus(DsBindWithCredW(controller ? Wide(*controller) : nullptr, WideOrNull(domain),
                                                binding.credentials_.get(), binding.handle_.Out()));
  if (!bound.ok()) return Fail(bound);
  return binding;
}

}  // namespace vekt
