// Brings a deleted object back from its tombstone.
#include "base/dn.h"
#include "management/failures.h"
#include "management/ou_management.h"

namespace vekt {
namespace {

constexpr Code kMissingName = 0x80004003;

/// Always on the plain port. The bind is a fast one, because a tombstone cannot be read without a control.
Status Reanimate(const Session& session, const Text& deletedDn, const Text& restoreDn) {
  const ServerDetails& details = session.details();
  MgmtLog(kCourse, "Binding with the userName:%ws", details.userName);
  MgmtLog(kCourse, "Binding with the userdomainName:%ws", details.userDomainName);
  const Result<DirectoryEntry> tombstone = session.directory().Open(
      LdapPath(details.chosenDC, deletedDn), details.credentials, kSecureAuthentication | kFastBind);
  if (!tombstone) return tombstone.error();
  MgmtLog(kDetail, "LDAP Bind Successfull");

  return tombstone->Modify(
      {Change::Clear(u"isDeleted"), Change::Replace(u"distinguishedName", Value::OfText(restoreDn))},
      {.showDeleted = true});
}

}  // namespace

Status OUManagement::RestoreDeletedObject(const std::optional<Text>& deletedDn, const std::optional<Text>& restoreDn) {
  MgmtLog(kCourse, "DeletedDN::%ws", deletedDn);
  MgmtLog(kCourse, "RestoreDN::%ws", restoreDn);
  if (!deletedDn || !restoreDn) return ReportIfFailed(*this, deletedDn.value_or(Text()), kMissingName);

  const Status status = Reanimate(*this, *deletedDn, *restoreDn);
  if (status.ok()) return kOk;

  const Code result = status.ldapResult() != 0 ? static_cast<Code>(status.ldapResult()) : hresult::kFailed;
  if (status == hresult::kAlreadyExists) {
    errors().ReportWithText(*deletedDn, Severity::Severe, hresult::kFailed,
                            u"tirn.user_mgmt.native.error.duplicate_object_exists_restore_path");
    MgmtLog(kCourse, "Object with same name exits in the restore path");
  } else {
    errors().ReportWithText(*deletedDn, Severity::Severe, result);
    MgmtLog(kCourse, "Error occured while restoring the object,%x", result);
  }
  return result;
}

}  // namespace vekt
