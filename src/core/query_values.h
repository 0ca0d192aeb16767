// The plain searches of the object pickers and schema readers. A row holds a list of Strings for each requested
// attribute that the object has; "lDAPDisplayName" holds each name twice, first in lower case.
#pragma once

#include "core/java/listener.h"
#include "core/session.h"

namespace vekt {

enum class GuidBraces { Stripped, Kept };

/// Sends the rows, with "managedBy" as common names.
void GetQueryValues(const Session& session, const DirectoryEntry& base, const Names& attributes, TextView filter,
                    const Listener& listener, GuidBraces braces = GuidBraces::Stripped);
/// Returns the rows of the whole subtree.
ArrayList GetQueryValues(const DirectoryEntry& base, const Names& attributes, TextView filter,
                         GuidBraces braces = GuidBraces::Stripped);

}  // namespace vekt
