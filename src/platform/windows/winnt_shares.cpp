#include "platform/shares.h"
#include "platform/windows/automation.h"

namespace vekt::shares {
namespace {

uint32_t CountOf(IADsFileShare* share, HRESULT (STDMETHODCALLTYPE IADsFileShare::*get)(LONG*)) {
  LONG count = 0;
  return SUCCEEDED((share->*get)(&count)) ? static_cast<uint32_t>(count) : 0;
}

Status CollectShares(IADsContainer* container, std::vector<Share>& shares) {
  const Text shareClass = u"FileShare";
  wchar_t* classes[] = {Wide(shareClass)};
  Variant filter;
  HRESULT result = ADsBuildVarArrayStr(classes, 1, &filter);
  if (SUCCEEDED(result)) result = container->put_Filter(filter);
  if (FAILED(result)) return ToStatus(result);

  return ForEachChild<IADsFileShare>(container, IID_IADsFileShare, [&](IADsFileShare* share) {
    shares.push_back({.name = TextOf(share, &IADsFileShare::get_Name),
                      .remark = TextOf(share, &IADsFileShare::get_Description),
                      .path = TextOf(share, &IADsFileShare::get_Path),
                      .currentUses = CountOf(share, &IADsFileShare::get_CurrentUserCount),
                      .maxUses = CountOf(share, &IADsFileShare::get_MaxUserCount)});
  });
}

}  // namespace

Result<Listing> ListThroughWinNt(TextView server, const Credentials& credentials) {
  // These would make the path name another object.
  if (server.find_first_of(u"/,") != TextView::npos) return Fail(hresult::kBadPathName);
  const Text path = Concat(u"WinNT://", server, u"/LanmanServer");
  ComPointer<IADsContainer> container;
  const Status bound = ToStatus(ADsOpenObject(Wide(path), credentials.user ? Wide(*credentials.user) : nullptr,
                                              credentials.user ? Wide(credentials.password) : nullptr,
                                              ADS_SECURE_AUTHENTICATION, IID_IADsContainer, container.OutAs<void*>()));
  if (!bound.ok()) return Fail(bound);
  Listing listing;
  listing.end = CollectShares(container.get(), listing.shares);
  return listing;
}

}  // namespace vekt::shares
