/*
 * Reads the DACLs of folders and shares for the reports and picks out the entries that they can
 * show. ReadDacl chooses the call for the kind of object, and UseDacl joins it with a logon so
 * that a failure of either ends in one log line. ForEachReportable then passes on the plain allow
 * and deny entries.
 */
#include "permissions/folders/file_server_access.h"

#include "platform/file_security.h"
#include "platform/files.h"
#include "platform/shares.h"

namespace vekt {

Result<Impersonation> ImpersonateInFlatDomain(const Session& session, std::optional<LogLevel> outcomeLevel) {
  const ServerDetails& details = session.details();
  Result<Impersonation> logon = Impersonate(details.userName, details.domainFlatName, details.credentials.password);
  if (outcomeLevel) return LogOutcome(std::move(logon), LogChannel::General, *outcomeLevel);
  return logon;
}

DaclReadLines ReadLinesOf(Securable kind) {
  if (kind == Securable::Share)
    return {"GetSharePermissions Starts with folderPath:%ws", "GetSharePermissions Finished"};
  return {"GetFolderPermissions Starts with folderPath:%ws", "GetFolderPermissions Finished"};
}

Result<SecurityDescriptor> ReadDacl(Securable kind, TextView path, SecurityParts furtherParts) {
  const SecurityParts parts = kDaclPart | furtherParts;
  Result<SecurityDescriptor> security =
      kind == Securable::Share ? shares::ReadSecurity(path, parts) : files::ReadSecurity(path, parts);
  // Turning a missing DACL into a failure lets callers use security->dacl without a test of their
  // own. A DACL that is present but empty still succeeds.
  if (security && !security->dacl) return Fail(kOk);
  return security;
}

void UseDacl(const Result<Impersonation>& logon, Securable kind, TextView path, SecurityParts furtherParts,
             FunctionRef<void(const SecurityDescriptor&)> use) {
  const Result<SecurityDescriptor> security = logon ? ReadDacl(kind, path, furtherParts) : Fail(logon.error());
  // The error is either the logon's, carried over by Fail, or the read's.
  security ? use(*security) : Log(kCourse, kSecurityErrorLine, security.error());
}

bool DetectHiddenFolder(const Text& path) {
  const Result<files::Entry> folder = files::Describe(path);
  if (!folder || !folder->IsHidden()) return false;
  Log(kDetail, kHiddenFolderLine, path);
  return true;
}

bool IsReportable(const Ace& ace) {
  if (ace.type == AceType::Allow || ace.type == AceType::Deny) return true;
  Log(kCourse, "Default Case");
  return false;
}

void ForEachReportable(const Acl& dacl, LogLevel level, FunctionRef<void(const Ace&)> visit) {
  const LogScope logged(level, "GetFolderAcl Starts", "GetFolderAcl Finished");
  // The count includes entries that the loop then passes over, so it can be higher than the number
  // of visits.
  Log(kCourse, kAceCountLine, dacl.size());
  for (const Ace& ace : dacl) {
    if (IsReportable(ace)) visit(ace);
  }
}

}  // namespace vekt
