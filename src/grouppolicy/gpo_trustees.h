// Who owns a GPO and who has rights on it, by name. Names are looked up as the session's account; when that cannot
// log on, or the lookup fails, the SID stands in their place.
#pragma once

#include <optional>
#include <vector>

#include "base/security_descriptor.h"
#include "core/session.h"

namespace vekt {

struct TrusteeName {
  /// "DOMAIN\name", or the SID.
  Text name;
  /// The message key of the account's type, or "-".
  TextView typeKey;
};

/// The call remembers the names that were found.
TrusteeName GetCachedAccountName(const Session& session, const Sid& sid);

/// The owner's name without its domain; nothing when the descriptor has no owner.
std::optional<Text> GetGPOOwnerName(const Session& session, const SecurityDescriptor& descriptor);
/// Puts the owner's name with its domain into the row, as the String "owner".
void getOwnerCache(const Session& session, const SecurityDescriptor& descriptor, const Properties& row);

struct GpoPermission {
  Sid trustee;
  TrusteeName account;
  bool isAllow = true;
  AccessMask mask = 0;

  /// A copy of `templateRow` with "Trustee", "TrusteeName", "TrusteeType", "AceType" and "AccessMask".
  Properties ToRow(const Properties& templateRow) const;
};

/// The allow and deny entries that differ in trustee, mask or sense. Nothing when the DACL is absent or null.
std::optional<std::vector<GpoPermission>> getGPOPermissions(const Session& session,
                                                            const SecurityDescriptor& descriptor);

/// The security filter: the trustees that may both read and apply the GPO, once for each entry that confirms it.
Texts FillGPOPermissionRows(const Session& session, const SecurityDescriptor& descriptor);

}  // namespace vekt
