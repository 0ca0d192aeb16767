#pragma once

#include <cstdint>
#include <vector>

#include "permissions/servers/change_results.h"
#include "permissions/servers/permission_list.h"
#include "platform/file_security.h"

namespace vekt {

/// What is done to each DACL.
struct DaclChange {
  static DaclChange Read(const ArrayList& permissions, const Properties& options);
  /// Leaves an object with just what it inherits.
  static DaclChange ResetToInherited() { return {.removesExisting = true, .protection = DaclProtection::Unprotected}; }

  PermissionList permissions;
  /// Entries that are not inherited go before the permissions are applied.
  bool removesExisting = false;
  DaclProtection protection = DaclProtection::Unchanged;
};

/// A line that is left empty is not written.
struct TreeChangeLines {
  /// Before an object is changed, with its path and type.
  TextTextFormat object;
  /// Before a folder is listed, with the search pattern and the level of what it holds.
  TextNumberFormat listing;
};

/// Makes a change to files, folders and shares, and tells the results of each. The caller impersonates.
class TreeChange {
 public:
  /// The change and the results must outlive it.
  TreeChange(const DaclChange& change, ChangeResults& results, TreeChangeLines lines = {})
      : change_(change), results_(results), lines_(lines) {}

  /// The type "share" means the share's own permissions. An object without a DACL is left alone, and is no failure.
  Status ApplyPermissionToPath(const ChangedObject& object, TextView type) const;
  /// Everything below the folder, down to `depth`, except junctions, symbolic links and what they lead to. It goes on
  /// after a failure, and gives the last.
  Status ApplyToChildren(const Text& folder, int32_t depth) const;

 private:
  /// After a failure every row gets its code, which is returned.
  Status AddResults(const ChangedObject& object, const Result<std::vector<int32_t>>& codes) const;

  const DaclChange& change_;
  ChangeResults& results_;
  TreeChangeLines lines_;
};

}  // namespace vekt
