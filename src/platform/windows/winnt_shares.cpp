#include "platform/shares.h"
#include "platform/windows/win32.h"
// After <windows.h>, and in this order.
#include <objbase.h>
//
#include <activeds.h>

namespace vekt::shares {
namespace {

struct Variant : VARIANT {
  Variant() { VariantInit(this); }
  Variant(const Variant&) = delete;
  Variant& operator=(const Variant&) = delete;
  ~Variant() { VariantClear(this); }
};

Text TextOf(IADsFileShare* share, HRESULT (STDMETHODCALLTYPE IADsFileShare::*get)(BSTR*)) {
  Owned<BSTR, SysFreeString> text;
  return SUCCEEDED((share->*get)(text.Out())) ? FromWide(text.get()) : Text();
}

uint32_t CountOf(IADsFileShare* share, HRESULT (STDMETHODCALLTYPE IADsFileShare::*get)(LONG*)) {
  LONG count = 0;
  return SUCCEEDED((share->*get)(&count)) ? static_cast<uint32_t>(count) : 0;
}

Status CollectShares(IADsContainer* container, std::vector<Share>& shares) {
  const Text shareClass = u"FileShare";
  wchar_t* classes[] = {Wide(shareClass)};
  Variant filter;
  ComPointer<IUnknown> collection;
  ComPointer<IEnumVARIANT> items;
  HRESULT result = ADsBuildVarArrayStr(classes, 1, &filter);
  if (SUCCEEDED(result)) result = container->put_Filter(filter);
  if (SUCCEEDED(result)) result = container->get__NewEnum(collection.Out());
  if (SUCCEEDED(result)) result = collection->QueryInterface(IID_IEnumVARIANT, items.OutAs<void*>());
  if (FAILED(result)) return ToStatus(result);

  for (;;) {
    Variant item;
    ULONG fetched = 0;
    result = items->Next(1, &item, &fetched);
    if (FAILED(result) || fetched == 0) return ToStatus(result);
    ComPointer<IADsFileShare> share;
    if (V_VT(&item) != VT_DISPATCH || V_DISPATCH(&item) == nullptr) continue;
    if (FAILED(V_DISPATCH(&item)->QueryInterface(IID_IADsFileShare, share.OutAs<void*>()))) continue;
    shares.push_back({.name = TextOf(share.get(), &IADsFileShare::get_Name),
                      .remark = TextOf(share.get(), &IADsFileShare::get_Description),
                      .path = TextOf(share.get(), &IADsFileShare::get_Path),
                      .currentUses = CountOf(share.get(), &IADsFileShare::get_CurrentUserCount),
                      .maxUses = CountOf(share.get(), &IADsFileShare::get_MaxUserCount)});
  }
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
