// Windows' rules for the DACLs of files and folders.
#pragma once

#include "base/security_descriptor.h"

namespace vekt::simulated {

/// The DACL that `item` ends up with below a folder whose DACL is `parent`: its own entries, then, unless it is
/// protected, what it inherits. Generic rights and the creator's SIDs are resolved in the entries that apply to it.
std::optional<Acl> ComputeDacl(const SecurityDescriptor& item, bool isFolder, const std::optional<Acl>& parent);

}  // namespace vekt::simulated
