// One allow or deny entry as Java receives it. Each report has its own keys and its own way to name the rights.
#pragma once

#include "core/java/collections.h"
#include "permissions/folders/file_server_access.h"
#include "permissions/folders/ntfs_vocabulary.h"

namespace vekt {

struct EntryShape {
  TextView rightsKey = u"permissionStr";
  TextView inheritanceKey = u"isInherited";
  PermissionStringForm rights;
  bool hasSid = true;
  /// Each value is a list of one String, not the String itself.
  bool asLists = true;
};

/// The entry's rights, inheritance, "aceType", "appliesTo" and "sid".
Properties DescribeEntry(const Ace& ace, const EntryShape& shape);

/// Puts that description under "permission", with "permissionType" and "accessMaskVal".
void PutEntry(const Properties& row, Securable kind, const Ace& ace, const EntryShape& shape);

inline LogScope LogFillAce() { return {kDetail, "FillAce Starts", "FillAce Finished"}; }

}  // namespace vekt
