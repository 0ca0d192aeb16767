// The message keys that describe an entry of a directory object's DACL. The server has two sets of them.
#pragma once

#include "base/acl.h"
#include "base/text.h"

namespace vekt {

enum class Vocabulary { AclReader, SecurityReports };

TextView GetAccessTypeKey(Vocabulary vocabulary, const Ace& ace);
TextView GetAppliesToKey(Vocabulary vocabulary, AceFlags flags);

/// A key for each right in the mask. Where the entry is about a named object type the keys are those that read well
/// before that name, and a right that the name itself stands for has an empty one.
Texts GetAccessPermissionKeys(Vocabulary vocabulary, AccessMask mask, bool hasObjectType);

/// The one key that stands for all the rights together.
TextView GetFullControlKey(Vocabulary vocabulary);
inline bool HasAllDirectoryRights(AccessMask mask) { return (mask & rights::kDirectoryAll) == rights::kDirectoryAll; }

}  // namespace vekt
