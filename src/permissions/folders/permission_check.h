// The tests by which the NTFS reports choose their folders.
#pragma once

#include <optional>

#include "base/acl.h"
#include "core/session.h"

namespace vekt {

/// Logs a path that cannot be reached, and makes the "SEVERE" entry that carries it.
void ReportInaccessiblePath(const Session& session, const Text& path, const Status& status);

/// Whether the folder's DACL is protected against inheritance. One that cannot be read is logged, and is not.
bool CheckInheritanceFlag(const Text& path);

inline constexpr AccessMask kAnyControl = 0;

struct PermissionCheck {
  /// Only for the log.
  Text trusteeDn;
  /// What the allow entries of one SID must add up to exactly, or kAnyControl. Deny entries play no part.
  AccessMask mask = kAnyControl;
  /// Unless there are none, Everyone counts too.
  Texts trusteeSids;
  /// A folder on which any SID has what this lists for it is never chosen.
  std::optional<Properties> ruledOut;
};

/// A folder whose DACL cannot be read is reported, and not chosen.
bool CheckPermission(const Session& session, const Text& path, const PermissionCheck& check);

}  // namespace vekt
