#pragma once

#include <optional>

#include "core/report_base.h"

namespace vekt {

/// The searches through the permissions of directory objects. A trustee is a SID in string form, and holds what is
/// given to it or to any of its groups.
class ADPermissionReports : public ReportBase {
 public:
  /// A row from trustee to canonical name for each full-control entry of the objects below `container`.
  void GetUsersWithFullControl(const Text& container, const Listener& listener);
  /// A row for each trustee that the object's DACL names.
  void GetUsersWithPermission(const Text& dn, const Listener& listener);

  /// The objects on which the trustee has full control or, for any other `permission`, any entry at all. Without a
  /// trustee it sends the rows of GetUsersWithFullControl. `container` itself is checked unless `checksBase` is
  /// "false".
  void GetObjectsWithPermission(const Text& container, const Names& attributes, const Text& permission,
                                const Text& checksBase, const std::optional<Properties>& objectTypes,
                                const Listener& listener, const std::optional<Text>& trustee);
  void GetObjectsWithFullPermission(const Text& container, const Names& attributes, const Listener& listener,
                                    const Text& trustee);
  /// The objects without any inherited entry.
  void GetNonInheritableobjects(const Text& container, const Names& attributes, const Listener& listener);
};

}  // namespace vekt
