// The message keys that describe an allow or deny entry of a folder, file or share.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/acl.h"
#include "base/text.h"

namespace vekt {

struct PermissionStringForm {
  TextView separator = u",";
  /// Generic read, write and execute add the names of the rights that they stand for, even those named already.
  bool expandsGenericRights = false;
};

/// The key of full control, or the keys of the rights in the mask. Empty when none of its bits has a name.
Text GetNTFSPermissionString(AccessMask mask, const PermissionStringForm& form);

inline constexpr size_t kScopeCount = 7;
/// Which of the scopes the flags mean, counted in the order in which reports list them.
size_t ScopeOf(AceFlags flags);

TextView GetNTFSAppliesToKey(AceFlags flags);
TextView GetNTFSTypeKey(const Ace& ace);
TextView GetNTFSInheritanceKey(const Ace& ace);

/// Rows show a mask as a signed number.
inline Text MaskToDecimal(AccessMask mask) { return ToDecimal(static_cast<int32_t>(mask)); }

}  // namespace vekt
