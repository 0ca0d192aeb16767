// The disk shares of one server, with or without their permissions.
#include "core/account_lookup.h"
#include "permissions/folders/file_server_access.h"
#include "permissions/folders/share_discovery.h"
#include "permissions/folders/share_entries.h"
#include "permissions/permission_reports.h"

namespace vekt {
namespace {

constexpr TextView kUnknownOwner = u"-";
constexpr TextView kSharesKey = u"shares";

ShareDiscovery ReportDiscovery(LogLevel retryLevel, bool givesUpOnUnknownServer) {
  return {.retryLine = "Error occurred: %x. Going to Retry with local credentials for the server %ws",
          .retryLevel = retryLevel,
          .serverFailedLine = "Error in Getting shares for the server: %ws and the Error code is : %x",
          .allFailedLine = "Error in Getting shares in the path: %ws and the error code is : %x",
          .networkApiLine = "GetNetShares calling",
          .networkApiFailedLine = "GetNetShares calling Error: %ld\n",
          .givesUpOnUnknownServer = givesUpOnUnknownServer};
}

/// The share with its path and counts, which the network API tells only when it is asked about the one share.
std::optional<shares::Share> GetShareInfo(const FoundShares& found, const shares::Share& listed) {
  if (found.source == ShareSource::WinNt) return listed;
  Result<shares::Share> share = shares::Describe(found.server, listed.name);
  if (share) return *std::move(share);
  Log(kCourse, "Err in Get ShareFolderInfo:%ld :: Filling basic details..", share.error());
  return std::nullopt;
}

Properties ShareRow(const FoundShares& found, const shares::Share& listed, const std::optional<shares::Share>& info) {
  const auto count = [&](uint32_t number) {
    return found.source == ShareSource::WinNt ? ToDecimal(static_cast<int32_t>(number)) : ToDecimal(number);
  };
  Properties row;
  row.PutList(u"Name", listed.name);
  row.PutList(u"Description", info ? info->remark : listed.remark);
  row.PutList(u"Host Computer", found.server);
  row.PutList(u"Location", found.UncPathOf(listed));
  row.Put(u"Local Path", info ? ArrayList::Of(info->path) : ArrayList());
  row.Put(u"Current User Count", info ? ArrayList::Of(count(info->currentUses)) : ArrayList());
  row.Put(u"Max User Count", info ? ArrayList::Of(count(info->maxUses)) : ArrayList());
  return row;
}

Text OwnerNameOf(const Session& session, const Text& path) {
  const Result<SecurityDescriptor> security = files::ReadSecurity(path, kOwnerPart);
  if (security && security->owner) return NameOrSid(LookupSid(session, *security->owner), *security->owner);
  if (security) {
    Log(kCourse, "Error in Getting owner sid ConvertSidToStringSid is : %d", win32::kInvalidSid);
  } else {
    Log(kDetail, "GetNamedSecurityInfo error %x", security.error());
  }
  return Text(kUnknownOwner);
}

void FillShareOwner(const Session& session, const Properties& row, const Text& path) {
  Log(kDetail, "ShareProp filled without owner");
  const Text owner = OwnerNameOf(session, path);
  Log(kDetail, "Owner for the shared folder : %ws - %ws", path, owner);
  row.PutList(u"Owner name", owner);
}

void ReportShares(const Session& session, const Text& server, EntrySelection& selection, const Listener& listener) {
  const auto reportFailure = [&](const Status& status) {
    session.errors().ReportWithText(session.details().domainName, Severity::Severe, status,
                                    u"tirn.reports.native.ntfs_reports.shares_in_servers.failure_getting_shares");
  };
  const Result<Impersonation> logon = ImpersonateInFlatDomain(session, kCourse);
  if (!logon) return reportFailure(logon.error());

  Log(kCourse, "Getting all shares for server %ws", server);
  const FoundShares found = DiscoverShares(session, server, ReportDiscovery(kCourse, /*givesUpOnUnknownServer=*/true));
  for (const shares::Share& listed : found.shares) {
    if (listener.IsCompleted()) break;
    const Text path = found.UncPathOf(listed);
    const std::optional<shares::Share> info = GetShareInfo(found, listed);
    const Properties row = ShareRow(found, listed, info);
    if (info) FillShareOwner(session, row, path);
    GetShareFolderPermissions(session, path, row, selection, listener);
  }
  if (found.IsServerUnknown()) reportFailure(hresult::FromWin32(win32::kBadNetPath));
}

}  // namespace

void PermissionReports::GetAllShares(const Listener& listener, const Text& server, const Texts& criteria,
                                     const std::optional<Properties>& showOnly,
                                     const std::optional<Properties>& exclude) {
  EntrySelection selection(*this, criteria, showOnly, exclude);
  ReportShares(*this, server, selection, listener);
  selection.StoreMembersCache();
}

Properties PermissionReports::GetSharesForServer(const Text& server) {
  Properties result;
  const ArrayList rows = result.ListUnder(kSharesKey);
  const Result<Impersonation> logon = ImpersonateInFlatDomain(*this, kCourse);
  if (!logon) return result;

  Log(kCourse, "Getting shares for server %ws", server);
  const FoundShares found = DiscoverShares(*this, server, ReportDiscovery(kDetail, /*givesUpOnUnknownServer=*/false));
  // A provider that answers but cannot enumerate gives not even an empty list.
  if (found.source == ShareSource::WinNt && found.shares.empty() && !found.end.ok()) return {};
  for (const shares::Share& listed : found.shares) rows.Add(ShareRow(found, listed, GetShareInfo(found, listed)));
  return result;
}

}  // namespace vekt
