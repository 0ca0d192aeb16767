// The search behind most reports: one filter, and a row to the listener for each object that it finds. A search that
// fails is only logged.
#pragma once

#include "base/function_ref.h"
#include "core/java/listener.h"
#include "core/session.h"

namespace vekt {

/// A large group's "member" holds the first range of its values, or with `allMembers` all of them.
void GetMembers(const Session& session, const DirectoryEntry& base, TextView filter, const Names& attributes,
                const Listener& listener, bool allMembers = false);
/// The same over the whole subtree, whatever the listener says of child OUs, for the objects that pass `test`.
void GetMembersOfSubtree(const Session& session, const DirectoryEntry& base, TextView filter, const Names& attributes,
                         const Listener& listener, FunctionRef<bool(const Row&)> test);

/// Searches deleted objects. One whose most specific class is not `objectClass` reaches the listener as an empty row.
void GetDeletedMembers(const Session& session, const DirectoryEntry& base, TextView filter, const Names& attributes,
                       const Listener& listener, TextView objectClass);

/// Rows with resolved memberships and nothing added, from one unpaged search.
void GetInactiveAccounts(const Session& session, const DirectoryEntry& base, TextView filter, const Names& attributes,
                         const Listener& listener);

}  // namespace vekt
