// The owner, group and DACL of files and folders. Paths are as in files.h.
#pragma once

#include "base/security_descriptor.h"
#include "base/status.h"
#include "base/text.h"

namespace vekt {

/// What a write does about a DACL's protection against inheritance. The descriptor's own control bits play no part.
enum class DaclProtection { Unchanged, Protected, Unprotected };

namespace files {

Result<SecurityDescriptor> ReadSecurity(TextView path, SecurityParts parts);

/// A DACL that ends up unprotected gets its inherited entries afresh from the parent; one that ends up protected keeps
/// those given, as its own. Everything below then inherits anew, but nothing behind a link.
Status WriteSecurity(TextView path, const SecurityDescriptor& descriptor, SecurityParts parts,
                     DaclProtection protection = DaclProtection::Unchanged);

/// Makes the last component only, with these entries first. As for any new item, an unprotected DACL (Unchanged is
/// the same here) then gets what the parent hands down, as inherited entries; a protected one holds these alone.
Status MakeFolderWithDacl(TextView path, const Acl& dacl, DaclProtection protection);

}  // namespace files
}  // namespace vekt
