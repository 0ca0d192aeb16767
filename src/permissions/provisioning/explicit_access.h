#pragma once

#include <cstdint>
#include <vector>

#include "base/acl.h"

namespace vekt {

/// The numbers are Windows'.
enum class AccessMode : uint32_t {
  None = 0,
  /// Adds to what the trustee is allowed.
  Grant = 1,
  /// Allows just this, and forgets what the trustee was allowed or denied.
  Set = 2,
  /// Adds to what the trustee is denied.
  Deny = 3,
  /// Forgets what the trustee was allowed.
  Revoke = 4,
};

struct ExplicitAccess {
  AccessMode mode = AccessMode::None;
  AccessMask mask = 0;
  Sid trustee;
};

/// Merges the wishes, in order, into a new DACL with at most one deny and one allow entry for each trustee. The deny
/// entries come first, and nothing is inheritable. An unknown mode fails with win32::kInvalidParameter.
Result<Acl> MergeExplicitAccess(const std::vector<ExplicitAccess>& wishes);

}  // namespace vekt
