#pragma once

#include <cstdint>
#include <optional>

#include "core/java/listener.h"
#include "permissions/security_delegation.h"

namespace vekt {

/// With a search pattern, and the code.
inline constexpr TextNumberFormat kListingFailedLine = "Invalid Handle,path: %ws ,Error Code: %x\n";

/// Lists what file servers hold and changes their permissions. It logs to the delegation log.
class FileServerManagement : public SecurityDelegation {
 public:
  // listings.cpp. Rows go to a result file: in UTF-16 when there is a sixth field, otherwise in UTF-8.
  void GetSubDirectoryList(const Text& firstField, const Text& folder, const Text& resultPath,
                           const std::optional<Text>& sixthField, const Text& separator);
  void GetShares(const Text& firstField, const Text& server, const Text& resultPath,
                 const std::optional<Text>& sixthField, const Text& separator);

  // permission_changes.cpp. The result file is in UTF-16 unless `utf16` is null.
  /// What fails through the folder's local path is tried again through its own.
  void ModifyPermissions(const Text& firstField, const ArrayList& permissions, const Properties& folder,
                         const Properties& options, int32_t depth, const Text& resultPath, const Listener& listener,
                         const JavaObject& utf16, const Text& separator);
  void ModifyDFSPermissions(const Text& firstField, const ArrayList& permissions, const Properties& folder,
                            const Properties& options, int32_t depth, const Text& resultPath, const Listener& listener,
                            const JavaObject& utf16, const Text& separator);
  void SetFolderPermissions(const ArrayList& permissions, const Properties& folder, int32_t depth,
                            const Properties& options, const Listener& listener);

  // dfs_management.cpp
  ArrayList ListDfsNamespaces(const Text& domain);
  Properties getServerNameOfDFSPath(const Text& path);
  void RemoveDFSPermissions(const Text& firstField, const ArrayList& permissions, const Properties& folder,
                            const Text& resultPath, const Listener& listener, const JavaObject& utf16,
                            const Text& separator);
};

}  // namespace vekt
