#include "permissions/object_dacl.h"

#include <cstdio>

#include "platform/directory/object_security.h"

namespace vekt {
namespace {

Status GetDaclFromObject(const DirectoryEntry& object, FunctionRef<void(const Acl&)> walk) {
  Result<SecurityDescriptor> descriptor = ReadDescriptor(object, kDaclPart);
  if (!descriptor) {
    const Status status = descriptor.error() == hresult::kPropertyNotFound ? Status() : descriptor.error();
    std::printf(" failed: 0x%x\n", status.code());
    std::fflush(stdout);
    return status;
  }

  const Acl dacl = DaclOf(*std::move(descriptor));
  const LogScope logged(kCourse, "Calling GetACEsFromACL...", "Returning from GetACEsFromACL...");
  walk(dacl);
  return {};
}

}  // namespace

Acl DaclOf(SecurityDescriptor descriptor) {
  if (descriptor.dacl) return *std::move(descriptor.dacl);
  Log(kCourse, "No DACL was found (all access is denied), or a NULL DACL (unrestricted access) was found.\n");
  return {};
}

DaclReading WalkObjectDacl(const Session& session, TextView path, FunctionRef<void(const Acl&)> walk,
                           PlainFormat startLine, PlainFormat readLine) {
  const Result<DirectoryEntry> object = session.Open(path);
  Status status = StatusOf(object);
  if (object) {
    const LogScope logged(kCourse, startLine, "Received all the ACL's \n");
    Log(kCourse, readLine);
    status = GetDaclFromObject(*object, walk);
  }
  if (!status.ok()) Log(kCourse, "Error in Getting ACL for the Query : %ws and the error code is : %x\n", path, status);
  Log(kCourse, "Finished the ACL process %ws \n", path);
  return {.isBound = object.has_value(), .status = status};
}

}  // namespace vekt
