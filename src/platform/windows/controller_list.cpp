#include "platform/controller_list.h"

#include <span>

#include "platform/windows/ds_binding.h"

namespace vekt {
namespace {

struct ControllerInfos {
  static constexpr DWORD kLevel = 1;

  ControllerInfos() = default;
  ControllerInfos(const ControllerInfos&) = delete;
  ControllerInfos& operator=(const ControllerInfos&) = delete;
  ~ControllerInfos() {
    if (entries != nullptr) DsFreeDomainControllerInfoW(kLevel, count, entries);
  }

  DWORD count = 0;
  void* entries = nullptr;
};

}  // namespace

std::expected<Texts, ControllerListFailure> ListControllers(const Text& domain) {
  const Result<DsBinding> binding = DsBinding::Open(nullptr, domain, DsCredentials());
  if (!binding) return std::unexpected(ControllerListFailure{.duringBind = true, .status = binding.error()});

  ControllerInfos infos;
  const DWORD error =
      DsGetDomainControllerInfoW(binding->get(), Wide(domain), ControllerInfos::kLevel, &infos.count, &infos.entries);
  if (error != ERROR_SUCCESS) return std::unexpected(ControllerListFailure{.status = ToStatus(error)});

  Texts hosts;
  for (const auto& info : std::span(static_cast<const DS_DOMAIN_CONTROLLER_INFO_1W*>(infos.entries), infos.count)) {
    hosts.push_back(FromWide(info.DnsHostName));
  }
  return hosts;
}

}  // namespace vekt
