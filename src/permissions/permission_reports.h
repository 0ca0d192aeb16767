#pragma once

#include <cstdint>
#include <optional>

#include "permissions/ad_permission_reports.h"

namespace vekt {

/// The permission reports on servers, shares, folders and single directory objects.
class PermissionReports : public ADPermissionReports {
 public:
  // Directory objects: server_permission_report.cpp, trustee_report.cpp.
  /// The computers on which the trustee, or one of its groups, has any entry.
  void GetServersWithPermission(const Text& container, const Names& attributes, const Listener& listener,
                                const Text& trustee);
  /// A row for each entry of the object's DACL, under "acls". Nothing when the object cannot be opened.
  std::optional<Properties> GetTrusteesForObjects(const Text& dn, uint32_t locale);
};

}  // namespace vekt
