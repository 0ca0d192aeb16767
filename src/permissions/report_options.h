// The options of the permission reports. A flag is set by the presence of its key, whatever the value, and null
// options set none.
#pragma once

#include <optional>
#include <vector>

#include "core/java/collections.h"
#include "platform/directory/row.h"

namespace vekt {

/// The permission by which Java asks a report for full control.
inline constexpr TextView kFullControlPermission = u"tirn.reports.common.permissions.full_control";

bool IsPropertySet(const std::optional<Properties>& options, TextView key);

/// The kinds of directory object that a report is limited to. Without any, it admits every object.
class ObjectTypeFilter {
 public:
  static ObjectTypeFilter Read(const std::optional<Properties>& options);

  /// Decides by the most specific `objectClass`, so a computer is not a user.
  bool Admits(const Row& object) const;

 private:
  std::vector<TextView> classes_;
};

/// Kinds of entry in the permissions of a folder or share.
struct EntryKinds {
  bool orphanedPermissions = false;
  bool parentFolderPermissions = false;
  bool ownerPermissions = false;
  bool inheritedPermissions = false;
  bool hiddenFolders = false;
  /// From a trustee's SID to a list of Long access masks, in which -1 stands for every mask.
  std::optional<Properties> selectedPermissions;
};

/// The entries that a report leaves out.
struct ExcludeFilter : EntryKinds {
  static ExcludeFilter Read(const std::optional<Properties>& options);
};

/// The entries that a report is limited to.
struct ShowOnlyFilter : EntryKinds {
  static ShowOnlyFilter Read(const std::optional<Properties>& options);

  /// Selects nothing: a group's members take its place.
  bool effectivePermissions = false;
};

}  // namespace vekt
