/*
 * Creates a network share whose DACL is built from Java rows, and reads the details of an existing
 * share. ShareFolder turns the rows into ShareRow values, resolves their trustees to SIDs, merges
 * the entries into one security descriptor, and only then logs on and adds the share.
 * GetShareFolderInfo takes its own logon and leaves the lookup to FileUtility.
 */
#include "platform/shares.h"

#include "core/file_utility.h"
#include "permissions/folders/file_server_access.h"
#include "permissions/provisioning/ace_rows.h"
#include "permissions/provisioning/explicit_access.h"
#include "permissions/provisioning/provisioning.h"

namespace vekt {
namespace {

struct ShareRow {
  static ShareRow Read(const Properties& row) {
    // A row must have it, though an entry has no place for it.
    row.GetLongProperty(u"TRUSTEE_TYPE");
    return {.mode = static_cast<AccessMode>(row.GetLongProperty(u"ACCESS_TYPE")),
            .mask = row.GetLongProperty(u"ACCESS_MASK"),
            .dn = row.Get<Text>(u"DN")};
  }

  AccessMode mode = AccessMode::None;
  AccessMask mask = 0;
  Text dn;
};

/// A row whose trustee cannot be read adds nothing.
Result<SecurityDescriptor> GetSecurityDescriptor(const Session& session, const std::vector<ShareRow>& rows) {
  const LogScope logged(kCourse, "GetSecurityDescriptor starts", "GetSecurityDescriptor finished",
                        LogChannel::Management);
  std::vector<ExplicitAccess> wishes;
  for (const ShareRow& row : rows) {
    if (const Result<Sid> trustee = GetObjectSid(session, row.dn)) {
      wishes.push_back({row.mode, row.mask, *trustee});
    } else {
      MgmtLog(kCourse, "Err in ConvertSID:%d", trustee.error());
    }
  }
  // Runs on whatever entries were collected, even on none when no trustee could be resolved. Only
  // a failure of the merge itself makes the function fail.
  Result<Acl> dacl = MergeExplicitAccess(wishes);
  if (dacl) return SecurityDescriptor{.dacl = *std::move(dacl)};
  MgmtLog(kCourse, "Error in SetEntriesInAcl:%d", dacl.error());
  return Fail(dacl.error());
}

}  // namespace

void Provisioning::ShareFolder(const Text& server, const Text& share, const Text& localPath, const ArrayList& rows) {
  // The rows are read first, so one that lacks a required number stops the call before any trustee
  // is looked up or share added.
  const std::vector<ShareRow> permissions = ReadSpecs<ShareRow>(rows);
  const LogScope logged(kCourse, "Share Folder starts", "Share Folder finished", LogChannel::Management);
  MgmtLog(kCourse, "ShareFolder Starts, serverName :%ws shareName:%ws localPath:%ws", server, share, localPath);
  const Result<SecurityDescriptor> security = GetSecurityDescriptor(*this, permissions);
  if (!security) return ReportFailure(security.error());

  // `logon` has to stay in scope until shares::Add has returned. The trustees were resolved above,
  // before this logon.
  const Result<Impersonation> logon = LogOn();
  if (!logon) return;
  const auto [status, faultyParameter] = shares::Add(server, {.name = share, .path = localPath, .security = *security});
  if (status.ok()) return MgmtLog(kCourse, "Share created sucessfully");
  MgmtLog(kCourse, "Err in create share res: %d parm_err: %d", status, faultyParameter);
  ReportFailure(status);
}

Properties Provisioning::GetShareFolderInfo(const Text& server, const Text& share) {
  const Result<Impersonation> logon = LogOutcome(ImpersonateInFlatDomain(*this), LogChannel::Management);
  if (logon) return FileUtility(*this).GetShareFolderInfo(server, share);
  // The share's name goes into the report as its text, and the caller gets an empty Properties.
  errors().ReportWithText(share, Severity::Severe, logon.error());
  return {};
}

}  // namespace vekt
