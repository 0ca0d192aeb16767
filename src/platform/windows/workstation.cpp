#include "platform/workstation.h"

#include <array>

#include "platform/windows/automation.h"
#include "platform/windows/net_buffer.h"

namespace vekt::workstation {
namespace {

Text NameFrom(BOOL(WINAPI* get)(LPWSTR, LPDWORD)) {
  std::array<wchar_t, UNLEN + 1> name{};
  DWORD size = name.size();
  return get(name.data(), &size) ? FromWide(name.data()) : Text();
}

}  // namespace

Result<Text> Domain() {
  NetBuffer<WKSTA_INFO_100> info;
  const DWORD error = NetWkstaGetInfo(nullptr, 100, info.OutAs<BYTE*>());
  if (error != NERR_Success) return Fail(ToStatus(error));
  return FromWide(info->wki100_langroup);
}

Result<Texts> VisibleDomains() {
  ComPointer<IADsContainer> network;
  const Status bound = ToStatus(ADsGetObject(L"WinNT:", IID_IADsContainer, network.OutAs<void*>()));
  if (!bound.ok()) return Fail(bound);

  Texts names;
  const Status end = ForEachChild<IADs>(network.get(), IID_IADs, [&](IADs* domain) {
    if (Text name = TextOf(domain, &IADs::get_Name); !name.empty()) names.push_back(std::move(name));
  });
  if (!end.ok() && names.empty()) return Fail(end);
  return names;
}

bool IsDomain(const Text& name) {
  return NetValidateName(nullptr, Wide(name), nullptr, nullptr, NetSetupDomain) == NERR_Success;
}

Text ComputerName() { return NameFrom(GetComputerNameW); }

Text UserName() { return NameFrom(GetUserNameW); }

}  // namespace vekt::workstation
