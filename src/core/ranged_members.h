// All the values of an attribute that is too large for one reply.
#pragma once

#include <optional>

#include "core/session.h"

namespace vekt {

/// Every value as text. A failure half-way is logged and leaves what was fetched.
Texts ReadAllTexts(const DirectoryEntry& object, TextView attribute);

/// Every value as a String: the DN or, with `resolveNames`, the common name of the object that it names.
ArrayList GetMoreMembersNames(const Session& session, const DirectoryEntry& object, TextView attribute,
                              bool resolveNames);

/// Every value as GetCommanName gives it. For "member" the records carry "primaryGroupID", and the accounts whose
/// primary group this is follow.
ArrayList GetRangedMembers(const Session& session, const DirectoryEntry& object, TextView attribute = u"member");

/// GetRangedMembers of the object at a bind path; nothing when it cannot be opened.
std::optional<ArrayList> GetMoreMembersAt(const Session& session, const Text& path, TextView attribute);
/// The members of the group with this SID in string form.
std::optional<ArrayList> GetMoreMembers(const Session& session, const Text& sid);

}  // namespace vekt
