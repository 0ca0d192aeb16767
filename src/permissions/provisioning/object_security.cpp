#include "platform/directory/object_security.h"

#include "core/binds.h"
#include "permissions/provisioning/ace_rows.h"
#include "permissions/provisioning/provisioning.h"

namespace vekt {
namespace {

constexpr BindFailureKeys kMailboxBindKeys{
    .unreadable = u"tirn.user_mgmt.native.failure.setting_mailbox_rights_no_read_permission",
    .other = u"tirn.user_mgmt.native.failure.setting_mailbox_rights_authentication_problem"};
constexpr TextView kNoViewPermissionKey = u"tirn.user_mgmt.native.failure.no_view_permission";

struct MailboxRow {
  static MailboxRow Read(const Properties& row) { return {AceTemplate::Read(row), row.Get<Text>(u"DN")}; }

  AceTemplate entry;
  Text dn;
};

/// When there are rows and none of their trustees can be read, it fails as the last lookup did: nobody asked for the
/// empty DACL that would result.
Result<Acl> BuildMailboxDacl(const Session& session, const std::vector<MailboxRow>& rows) {
  Acl dacl;
  bool anyResolved = false;
  Status lookup;
  for (const auto& [entry, dn] : rows) {
    MgmtLog(kCourse, "accessMask:%ld accessType:%ld inheritTypeFlag:%ld", entry.mask, entry.type, entry.flags);
    const Result<Sid> trustee = GetObjectSid(session, dn);
    lookup = StatusOf(trustee);
    anyResolved = anyResolved || lookup.ok();
    PrependAce(dacl, entry, trustee ? std::optional(*trustee) : std::nullopt);
  }
  if (!anyResolved && !lookup.ok()) return Fail(lookup);
  return dacl;
}

Status WriteMailboxDacl(const DirectoryEntry& mailbox, const Acl& dacl) {
  const Result<Bytes> bytes = SecurityDescriptor{.dacl = dacl}.ToBytes();
  if (!bytes) {
    MgmtLog(kCourse, "Error in converting to Self Relative SD and the error is %d \n", bytes.error());
    return hresult::FromWin32(bytes.error().code());
  }
  return mailbox.Modify({Change::Replace(u"msExchMailboxSecurityDescriptor", Value(*bytes))});
}

Status WriteProtection(const Session& session, const DirectoryEntry& object, const SecurityDescriptor& descriptor) {
  Status status = WriteDescriptor(object, descriptor, kDaclPart);
  if (status.ok()) {
    MgmtLog(kCourse, "Sucessfully sets ObjectAttributes");
    return status;
  }
  MgmtLog(kCourse, "Err in setting ObjectAttributes,%x\n", status);
  if (status == hresult::kAccessDenied) {
    session.ReportForDomain(status, u"tirn.user_mgmt.native.failure.no_modify_permission");
  } else {
    session.errors().ReportWithText(session.details().domainName, Severity::Severe, status);
  }
  return status;
}

Status ModifyInheritanceFlag2(const Session& session, const DirectoryEntry& object, SecurityControl bits) {
  const LogScope logged(kCourse, "ModifyInheritanceFlag2 starts", "Finished ModifyInheritanceFlag2",
                        LogChannel::Management);
  Result<SecurityDescriptor> descriptor = ReadDescriptor(object, kDaclPart);
  if (!descriptor) {
    MgmtLog(kCourse, "Failed in getting nTSecurityDescriptor : %x", descriptor.error());
    if (descriptor.error() != hresult::kPropertyNotFound) return descriptor.error();
    session.ReportForDomain(hresult::kNoAttributeOrValue, kNoViewPermissionKey);
    return hresult::kNoAttributeOrValue;
  }
  if (bits != 0 && bits != kDaclProtected) {
    MgmtLog(kCourse, "Err in SetSecurityDescriptorControl : %d", win32::kInvalidParameter);
    return win32::kInvalidParameter;
  }
  descriptor->SetControl(kDaclProtected, bits == kDaclProtected);
  return WriteProtection(session, object, *descriptor);
}

}  // namespace

void Provisioning::SetMailboxPermission(const ArrayList& rows, const Text& dn) {
  const std::vector<MailboxRow> entries = ReadSpecs<MailboxRow>(rows);
  const LogScope logged(kCourse, "SetMailboxPermission starts", "SetMailboxPermission finished",
                        LogChannel::Management);
  const Text path = PathOf(dn);
  MgmtLog(kCourse, "Binding to the LDAP Object : %ws ", path);
  const Result<DirectoryEntry> mailbox = Open(path);
  if (!mailbox) {
    ReportForDomain(mailbox.error(), kMailboxBindKeys.For(mailbox.error()));
    return MgmtLog(kCourse, "Object Bind Failed to %ws for Delegation ,error code %d ", path, mailbox.error());
  }

  const Result<Acl> dacl = BuildMailboxDacl(*this, entries);
  const Status status = dacl ? WriteMailboxDacl(*mailbox, *dacl) : dacl.error();
  if (status.ok()) return MgmtLog(kCourse, "Mailbox Rights have been successfully set");
  ReportForDomain(status, u"tirn.user_mgmt.native.failure.setting_mailbox_rights");
  MgmtLog(kCourse, "Error in Setting Mailbox Rights : %x", status);
}

Status Provisioning::ModifyInheritanceFlag(const Text& dn, int32_t flag) {
  const LogScope logged(kCourse, "ModifyInheritanceFlag starts", "Finished ModifyInheritanceFlag",
                        LogChannel::Management);
  const Text path = PathOf(dn);
  const Result<DirectoryEntry> object = Open(path);
  if (object) return ModifyInheritanceFlag2(*this, *object, static_cast<SecurityControl>(flag));

  if (object.error() == hresult::kNoAttributeOrValue) ReportForDomain(object.error(), kNoViewPermissionKey);
  MgmtLog(kCourse, "Error Occured while Binding to the LDAP Object %ws and the error code is : %x ", path,
          object.error());
  return object.error();
}

}  // namespace vekt
