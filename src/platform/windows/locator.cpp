#include "platform/locator.h"

#include "platform/windows/net_buffer.h"
// After <windows.h>.
#include <dsgetdc.h>

namespace vekt {
namespace {

/// The longest name that DNS can hold. Wine overruns a buffer of its own on a longer one.
constexpr size_t kLongestDnsName = 255;

}  // namespace

Result<LocatedController> LocateController(const LocatorQuery& query) {
  if (query.computer.contains(u'\0') || query.domain.contains(u'\0')) return Fail(win32::kInvalidParameter);
  // As on Linux, where the name is looked up in DNS, no such server or domain answers.
  if (GetTextAfterLast(query.computer, u'\\').size() > kLongestDnsName) return Fail(win32::kRpcServerUnavailable);
  if (query.domain.size() > kLongestDnsName) return Fail(win32::kNoSuchDomain);

  ULONG flags = query.globalCatalog ? DS_GC_SERVER_REQUIRED : 0;
  if (query.form == LocatorQuery::Form::Dns) flags |= DS_RETURN_DNS_NAME;
  if (query.form == LocatorQuery::Form::Flat) flags |= DS_RETURN_FLAT_NAME;

  NetBuffer<DOMAIN_CONTROLLER_INFOW> info;
  const DWORD error =
      DsGetDcNameW(WideOrNull(query.computer), WideOrNull(query.domain), nullptr, nullptr, flags, info.Out());
  if (error != ERROR_SUCCESS) return Fail(ToStatus(error));
  return LocatedController{.name = FromWide(info->DomainControllerName), .domain = FromWide(info->DomainName)};
}

}  // namespace vekt
