// Sets and clears bits of integer attributes, by reading them and writing them back.
#pragma once

#include "core/session.h"
#include "management/attribute_spec.h"
#include "platform/directory/user_flags.h"

namespace vekt {

/// One atomic modify. An attribute that the object lacks stays absent. Reports nothing.
Status ModifyAttributeValues(const DirectoryEntry& object, const FlagSpecs& specs);

/// Changes the integer properties of the account `userName` as the WinNT provider shows them, and warns of a failure.
Status ModifyWinNTAttributes(const Session& session, TextView entryName, TextView userName, const WinNTSpecs& specs);
inline Status ModifyWinNTAttributeValues(const Session& session, TextView userName, const WinNTSpecs& specs) {
  return ModifyWinNTAttributes(session, userName, userName, specs);
}

/// `accountName` is one name, never a path or a pattern.
Result<UserAccount> OpenWinNTUser(const Session& session, TextView accountName);

}  // namespace vekt
