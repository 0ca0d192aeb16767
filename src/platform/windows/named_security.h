// The security of whatever Windows can name: files and shares.
#pragma once

#include "base/security_descriptor.h"
#include "platform/file_security.h"
#include "platform/windows/win32.h"
// After <windows.h>.
#include <accctrl.h>

namespace vekt {

/// From the absolute or the self-relative form. Null gives an empty descriptor.
Result<SecurityDescriptor> FromSystemDescriptor(PSECURITY_DESCRIPTOR descriptor);

/// What a write tells Windows: the parts, and what becomes of the DACL's protection.
SECURITY_INFORMATION SecurityInformationOf(SecurityParts parts, DaclProtection protection);

/// What a new file or folder is made with: these entries, in the self-relative form that `SECURITY_ATTRIBUTES` takes.
/// Only a protected DACL keeps out what the parent hands down.
Result<Bytes> CreationDescriptor(const Acl& dacl, DaclProtection protection);

Result<SecurityDescriptor> ReadNamedSecurity(const Text& name, SE_OBJECT_TYPE type, SecurityParts parts);
Status WriteNamedSecurity(const Text& name, SE_OBJECT_TYPE type, const SecurityDescriptor& descriptor,
                          SecurityParts parts, DaclProtection protection);

}  // namespace vekt
