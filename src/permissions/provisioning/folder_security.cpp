#include "permissions/folders/file_server_access.h"
#include "permissions/provisioning/ace_rows.h"
#include "permissions/provisioning/provisioning.h"
#include "platform/file_security.h"

namespace vekt {
namespace {

constexpr TextView kFolderPermissionKey = u"tirn.user_mgmt.native.failure.setting_folder_permission";

constexpr uint32_t kProtectDacl = 0x80000000;
constexpr uint32_t kUnprotectDacl = 0x20000000;

/// A folder without a DACL is left alone.
Status ExtendDacl(const Session& session, TextView path, const AceRows& rows) {
  Result<SecurityDescriptor> security = files::ReadSecurity(path, kDaclPart);
  if (!security) {
    MgmtLog(kCourse, "Error in getting Permissions,Path:%ws ,Error Code: %x\n", path, security.error());
    return security.error();
  }
  MgmtLog(kDetail, "Folder ACL fetched :: %ws", path);
  if (!security->dacl) return {};

  security->dacl = BuildAclFromAceList(session, *security->dacl, rows);
  Status status = files::WriteSecurity(path, *security, kDaclPart);
  if (!status.ok()) MgmtLog(kCourse, "Error in setting Permissions,Path:%ws ,Error Code: %x\n", path, status);
  return status;
}

DaclProtection ProtectionOf(uint32_t flags) {
  if ((flags & kProtectDacl) != 0) return DaclProtection::Protected;
  return (flags & kUnprotectDacl) != 0 ? DaclProtection::Unprotected : DaclProtection::Unchanged;
}

Status RewriteDacl(TextView path, uint32_t flags) {
  const Result<SecurityDescriptor> security = files::ReadSecurity(path, kDaclPart);
  if (!security) {
    MgmtLog(kCourse, "Err in getting named security info,Error code %d", security.error());
    return security.error();
  }

  const LogScope logged(kCourse, "Set Acl Information Starts", "Set Acl Information Finished", LogChannel::Management);
  // The other parts were not read, so writing one could only erase it.
  const bool namesOtherParts = (flags & kAllSecurityParts & ~kDaclPart) != 0;
  Status status = namesOtherParts ? win32::kInvalidParameter
                                  : files::WriteSecurity(path, *security, kDaclPart, ProtectionOf(flags));
  if (!status.ok()) MgmtLog(kCourse, "Error in setting folder permission,Error code %d", status);
  return status;
}

}  // namespace

bool Provisioning::AddACEs(const OptionalList& rows, const Text& path) {
  const AceRows entries = ReadSpecs<AceRow>(rows);
  MgmtLog(kDetail, "Entered AddACEs");
  const Result<Impersonation> logon = ImpersonateInFlatDomain(*this);
  const Status status = logon ? ExtendDacl(*this, path, entries) : logon.error();
  if (!status.ok()) ReportForDomain(status, kFolderPermissionKey);
  return status.ok();
}

bool Provisioning::SetFolderPermission(uint32_t flags, const Text& path) {
  MgmtLog(kCourse, "SetFolderPermission Starts with folderPath %ws", path);
  const LogScope logged(kCourse, {}, "SetFolderPermission Finished", LogChannel::Management);
  const Result<Impersonation> logon = LogOutcome(Impersonate(*this), LogChannel::Management);
  const Status status = logon ? RewriteDacl(path, flags) : logon.error();
  if (!status.ok()) ReportForDomain(status, kFolderPermissionKey);
  return status.ok();
}

}  // namespace vekt
