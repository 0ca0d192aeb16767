#include "platform/file_security.h"

#include "platform/windows/named_security.h"
#include "platform/windows/paths.h"

namespace vekt::files {

Result<SecurityDescriptor> ReadSecurity(TextView path, SecurityParts parts) {
  const Result<Text> systemPath = SystemPath(path);
  return systemPath ? ReadNamedSecurity(*systemPath, SE_FILE_OBJECT, parts) : Fail(systemPath.error());
}

Status WriteSecurity(TextView path, const SecurityDescriptor& descriptor, SecurityParts parts,
                     DaclProtection protection) {
  const Result<Text> systemPath = SystemPath(path);
  if (!systemPath) return systemPath.error();
  return WriteNamedSecurity(*systemPath, SE_FILE_OBJECT, descriptor, parts, protection);
}

Status MakeFolderWithDacl(TextView path, const Acl& dacl, DaclProtection protection) {
  const Result<Text> systemPath = SystemPath(path);
  if (!systemPath) return systemPath.error();
  Result<Bytes> descriptor = CreationDescriptor(dacl, protection);
  if (!descriptor) return descriptor.error();
  SECURITY_ATTRIBUTES attributes{.nLength = sizeof attributes, .lpSecurityDescriptor = descriptor->data()};
  return CreateDirectoryW(Wide(*systemPath), &attributes) ? Status() : LastError();
}

}  // namespace vekt::files
