// The permissions of a folder tree without options: merged for each folder, or every explicit entry by itself.
#include "permissions/folders/folder_permission_map.h"
#include "permissions/folders/tree_reports.h"
#include "permissions/folders/trustee_lookup.h"
#include "permissions/permission_reports.h"

namespace vekt {
namespace {

using ItemReport = void(const Session&, const Listener&, const Text& path);

void SendMergedEntries(const Session& session, const Listener& listener, const Text& path) {
  const std::optional<SecurityDescriptor> security = ReadDaclOrLog(Securable::FileOrFolder, path, kOwnerPart);
  if (!security) return;
  Log(kCourse, "GetFolderAcl Starts for folderpath : %ws", path);
  Log(kCourse, kAceCountLine, security->dacl->size());

  FolderPermissionMap entries;
  for (const Ace& ace : *security->dacl) {
    if (IsReportable(ace)) entries.Add(ace);
  }
  const MergedRows rows(session, listener, Securable::FileOrFolder, path, security->owner);
  for (const FolderPermissionMap::Trustee& trustee : entries.trustees()) {
    for (const auto& [rank, ace] : trustee.entries) rows.Send(ace, ArrayList());
  }
}

void SendExplicitEntries(const Session& session, const Listener& listener, const Text& path) {
  const std::optional<SecurityDescriptor> security = ReadDaclOrLog(Securable::FileOrFolder, path);
  if (!security) return;
  Log(kCourse, "GetFolderAclDetails Starts for folderpath : %ws", path);
  Log(kDetail, " Ace count :: %d", security->dacl->size());
  for (const Ace& ace : *security->dacl) {
    if (ace.IsInherited() || !IsReportable(ace)) continue;
    Log(kDetail, "Going to build properties for SID ::: %ws", ace.trustee.ToString());
    if (LookupTrusteeName(session, ace.trustee).status != TrusteeStatus::Orphaned)
      listener.AddRow(BuildAceRow(ace, path));
  }
  Log(kCourse, "GetFolderAclDetails Finished");
}

void ReportEachItem(const Session& session, const Listener& listener, const Text& root, const FolderWalk& walk,
                    ItemReport report) {
  RunTreeReport(session, root, [&] {
    report(session, listener, root);
    WalkFolder(root, walk, [&](const WalkedItem& item) {
      report(session, listener, item.path);
      return Descent::Enter;
    });
  });
}

}  // namespace

void PermissionReports::GetNTFSPermissionsForFolders(const Text& folder, int32_t depth, const Listener& listener) {
  Log(kCourse, "Get FilesAndFolders Permissions Started without filters :: %ws", folder);
  ReportEachItem(*this, listener, folder, TreeReportWalk(*this, listener, depth), SendMergedEntries);
}

void PermissionReports::GetPermissionsDetails(const Text& path, const Listener& listener) {
  Log(kCourse, "Getting Permission Details...");
  // A trustee that does not resolve is orphaned when its SID is of this domain.
  details().Require(u"DOMAIN_SID");
  FolderWalk walk = TreeReportWalk(*this, listener, kWholeTree);
  walk.visitsFiles = true;
  walk.onEnter = [](const Text& folder, int32_t) { Log(kDetail, kDirectoryPathLine, files::PathIn(folder, u"")); };
  ReportEachItem(*this, listener, path, walk, SendExplicitEntries);
}

}  // namespace vekt
