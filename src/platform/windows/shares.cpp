#include "platform/shares.h"

#include <span>

#include "platform/windows/named_security.h"
#include "platform/windows/net_buffer.h"

namespace vekt::shares {

Listing List(TextView server) {
  const Text serverText(server);
  Listing listing;
  for (DWORD resume = 0;;) {
    NetBuffer<SHARE_INFO_1> buffer;
    DWORD count = 0;
    DWORD total = 0;
    const DWORD result =
        NetShareEnum(WideOrNull(serverText), 1, buffer.OutAs<BYTE*>(), MAX_PREFERRED_LENGTH, &count, &total, &resume);
    const bool hasMore = result == ERROR_MORE_DATA && count > 0;
    if (!hasMore) listing.end = ToStatus(result);
    if (!listing.end.ok()) return listing;
    for (const SHARE_INFO_1& info : std::span(buffer.get(), count)) {
      listing.shares.push_back(
          {.name = FromWide(info.shi1_netname), .type = info.shi1_type, .remark = FromWide(info.shi1_remark)});
    }
    if (!hasMore) return listing;
  }
}

Result<Share> Describe(TextView server, TextView name) {
  NetBuffer<SHARE_INFO_502> info;
  const Status status = ToStatus(NetShareGetInfo(WideOrNull(Text(server)), Wide(Text(name)), 502, info.OutAs<BYTE*>()));
  if (!status.ok()) return Fail(status);
  Share share{.name = FromWide(info->shi502_netname),
              .type = info->shi502_type,
              .remark = FromWide(info->shi502_remark),
              .path = FromWide(info->shi502_path),
              .currentUses = info->shi502_current_uses,
              .maxUses = info->shi502_max_uses};
  if (info->shi502_security_descriptor == nullptr) return share;
  Result<SecurityDescriptor> security = FromSystemDescriptor(info->shi502_security_descriptor);
  if (!security) return Fail(security.error());
  share.security = *std::move(security);
  return share;
}

AddOutcome Add(TextView server, const Share& share) {
  Result<Bytes> security = share.security ? share.security->ToBytes() : Bytes();
  if (!security) return {security.error()};
  SHARE_INFO_502 info{.shi502_netname = Wide(share.name),
                      .shi502_type = share.type,
                      .shi502_remark = Wide(share.remark),
                      .shi502_max_uses = share.maxUses,
                      .shi502_path = Wide(share.path),
                      .shi502_security_descriptor = share.security ? security->data() : nullptr};
  DWORD faultyParameter = 0;
  const DWORD result = NetShareAdd(WideOrNull(Text(server)), 502, reinterpret_cast<BYTE*>(&info), &faultyParameter);
  return {ToStatus(result), faultyParameter};
}

Status Remove(TextView server, TextView name) {
  return ToStatus(NetShareDel(WideOrNull(Text(server)), Wide(Text(name)), 0));
}

Result<SecurityDescriptor> ReadSecurity(TextView path, SecurityParts parts) {
  return ReadNamedSecurity(Text(path), SE_LMSHARE, parts);
}

Status WriteSecurity(TextView path, const SecurityDescriptor& descriptor, SecurityParts parts,
                     DaclProtection protection) {
  return WriteNamedSecurity(Text(path), SE_LMSHARE, descriptor, parts, protection);
}

}  // namespace vekt::shares
