#pragma once

#include <cstdint>
#include <optional>

#include "permissions/ad_permission_reports.h"

namespace vekt {

/// The permission reports on servers, shares, folders and single directory objects.
class PermissionReports : public ADPermissionReports {
 public:
  // Directory objects and trustees: server_permission_report.cpp, trustee_report.cpp.
  /// The computers on which the trustee, or one of its groups, has any entry.
  void GetServersWithPermission(const Text& container, const Names& attributes, const Listener& listener,
                                const Text& trustee);
  /// A row for each entry of the object's DACL, under "acls". Nothing when the object cannot be opened.
  std::optional<Properties> GetTrusteesForObjects(const Text& dn, uint32_t locale);
  /// The "trustee", "domain" and "objectType" of a SID, as `server` knows it or else the chosen controller.
  Properties LookupSID(const Text& sid, const Text& server);

  // Sites: subnet_report.cpp.
  ArrayList GetAllSubnets();

  // A server's disk shares: folders/share_reports.cpp.
  /// A row for each entry of each share's folder, which the options select from, and of the share itself.
  void GetAllShares(const Listener& listener, const Text& server, const Texts& criteria,
                    const std::optional<Properties>& showOnly, const std::optional<Properties>& exclude);
  /// A row for each share, under "shares".
  Properties GetSharesForServer(const Text& server);

  // Folder trees: folders/filtered_tree_report.cpp, folders/plain_tree_reports.cpp. A depth of 0 is the folder alone,
  // 1 adds its subfolders, and -1 is the whole tree.
  /// A row for each merged entry that the options select. `parentFolder` is what the root's entries are compared with.
  void GetFilesAndFolderPermissions(const Text& folder, const std::optional<Text>& parentFolder, int32_t depth,
                                    const Listener& listener, const std::optional<Properties>& showOnly,
                                    const std::optional<Properties>& exclude, const Texts& criteria);
  /// The same rows for every entry of a share.
  void GetSharePermissions(const Text& share, const Listener& listener, const Texts& criteria);
  /// The same rows for every entry of the folders, without criteria.
  void GetNTFSPermissionsForFolders(const Text& folder, int32_t depth, const Listener& listener);
  /// A row for each explicit entry of `path` and of every file and folder below it, unless its trustee is orphaned.
  void GetPermissionsDetails(const Text& path, const Listener& listener);
};

}  // namespace vekt
