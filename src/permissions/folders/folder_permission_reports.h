#pragma once

#include "core/session.h"

namespace vekt {

/// The DACL of one folder or share: a row for each allow or deny entry that has a named right, in the DACL's order.
/// One that cannot be read is only logged, and gives no rows.
class FolderPermissionReports : public HandlerBase {
 public:
  ArrayList GetFolderPermissions(const Text& folder);
  ArrayList GetSharePermissions(const Text& share);
  /// Whether the path has a DACL that can be read, which is all that Java takes as the sign of such a volume.
  bool BelongsToClusterSharedVolume(const Text& path);
};

}  // namespace vekt
