// The security descriptors of directory objects, as values.
#pragma once

#include "base/function_ref.h"
#include "base/security_descriptor.h"
#include "platform/directory/directory.h"

namespace vekt {

/// The descriptor that a search returned. A row without one, which is how the directory refuses it, fails with
/// hresult::kPropertyNotFound.
Result<SecurityDescriptor> DescriptorOf(const Row& row, TextView attribute = kSecurityDescriptorAttribute);
Result<SecurityDescriptor> ReadDescriptor(const DirectoryEntry& object, SecurityParts parts = kDefaultSecurityParts);

/// Replaces these parts, and leaves the others as they are.
Status WriteDescriptor(const DirectoryEntry& object, const SecurityDescriptor& descriptor, SecurityParts parts);
/// The same as one change of a larger write, whose WriteOptions must name the same parts.
Result<Change> DescriptorChange(const SecurityDescriptor& descriptor, SecurityParts parts);

/// Reads the DACL, lets `edit` change it, and writes it back with its control bits unless it stayed the same. A null
/// DACL is edited as its equal: one entry that grants everything to everyone.
Status EditDacl(const DirectoryEntry& object, FunctionRef<void(Acl&)> edit);
/// The editing alone. False when the DACL stayed the same.
bool EditDacl(SecurityDescriptor& descriptor, FunctionRef<void(Acl&)> edit);

}  // namespace vekt
