#include "permissions/folders/permission_check.h"

#include <algorithm>

#include "base/well_known_sids.h"
#include "permissions/folders/entry_selection.h"
#include "permissions/folders/file_server_access.h"
#include "platform/file_security.h"

namespace vekt {
namespace {

constexpr NumberFormat kUnreadableLine = "GetNamedSecurityInfo Error,code %d";

struct Grant {
  Sid sid;
  AccessMask mask;
};

void ReportPath(const Session& session, const Text& path, const Status& status) {
  session.errors().ReportWithDetail(session.details().domainName, Severity::Severe, status,
                                    u"tirn.reports.ntfs.native.failure.access_path", path);
}

/// All that each SID is allowed, in the order of their first entries.
std::vector<Grant> GrantsOf(const Acl& dacl) {
  Log(kDetail, kAceCountLine, dacl.size());
  std::vector<Grant> grants;
  for (const Ace& ace : dacl) {
    if (!IsReportable(ace)) continue;
    Log(kDetail, "Access Mask : %ld", ace.mask);
    Log(kDetail, "strSID is: %ws", ace.trustee.ToString());
    if (!ace.IsAllow()) continue;

    auto grant = std::ranges::find(grants, ace.trustee, &Grant::sid);
    if (grant == grants.end()) {
      Log(kDetail, "Adding sid to list");
      grant = grants.insert(grant, {ace.trustee, ace.mask});
    } else {
      grant->mask |= ace.mask;
      Log(kDetail, "OR Value = %ld\n", grant->mask);
    }
    Log(kDetail, "maskbuffer %ld", grant->mask);
  }
  return grants;
}

bool Matches(const Grant& grant, const PermissionCheck& check) {
  const Text sid = grant.sid.ToString();
  const bool counts =
      grant.sid == well_known::Everyone() ? !check.trusteeSids.empty() : ContainsIgnoreCase(check.trusteeSids, sid);
  if (!counts) return false;
  if (check.mask == kAnyControl) {
    Log(kDetail, "AnyControl Matched");
    return true;
  }
  if (grant.mask != check.mask) return false;
  Log(kDetail, "Permission matched for %ws :: %ld - %d", sid, grant.mask, check.mask);
  return true;
}

bool IsChosen(const std::vector<Grant>& grants, const PermissionCheck& check) {
  if (std::ranges::any_of(grants,
                          [&](const Grant& grant) { return IsSelected(check.ruledOut, grant.sid, grant.mask); })) {
    Log(kDetail, "Folder contains everyOne with full control");
    return false;
  }
  // Counted, so that the log tells of every match.
  return std::ranges::count_if(grants, [&](const Grant& grant) { return Matches(grant, check); }) != 0;
}

}  // namespace

void ReportInaccessiblePath(const Session& session, const Text& path, const Status& status) {
  Log(kCourse, kInvalidHandleLine, path, status);
  ReportPath(session, path, status);
}

bool CheckInheritanceFlag(const Text& path) {
  Log(kDetail, "Checking InheritanceFlag Started");
  const Result<SecurityDescriptor> security = files::ReadSecurity(path, kDaclPart);
  if (!security) Log(kCourse, kUnreadableLine, security.error());
  return security && security->IsDaclProtected();
}

bool CheckPermission(const Session& session, const Text& path, const PermissionCheck& check) {
  Log(kDetail, "Check Permission Started with Acetype:%d\t trustee:%ws\t Permission:%d\t AppliesTo:%d\t", 1,
      check.trusteeDn, check.mask, 0);
  const Result<SecurityDescriptor> security = ReadDacl(Securable::FileOrFolder, path);
  if (!security) {
    Log(kCourse, kUnreadableLine, security.error());
    ReportPath(session, path, security.error());
  }
  const bool isChosen = security && IsChosen(GrantsOf(*security->dacl), check);
  Log(kDetail, "CleanUp");
  Log(kDetail, "Checking Permission Finished");
  return isChosen;
}

}  // namespace vekt
