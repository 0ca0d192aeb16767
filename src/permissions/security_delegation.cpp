/*
 * Edits the DACL of a directory object by a delegation template and reports a code for each
 * template row. DelegationTemplate checks and parses the rows once, then ApplyTo runs them for one
 * trustee on a DACL in memory. SecurityDelegation opens the object, reads its descriptor, applies
 * the template for each trustee in turn and writes the outcome back in a single step.
 */
#include "permissions/security_delegation.h"

#include "core/binds.h"
#include "platform/directory/object_security.h"

namespace vekt {
namespace {

TemplateRow::Operation OperationOf(TextView name) {
  // Case does not matter, so "ADD" is an Add. A word that is neither of the two becomes Other and
  // raises no error here.
  if (EqualsIgnoreCase(name, u"add")) return TemplateRow::Operation::Add;
  return EqualsIgnoreCase(name, u"delete") ? TemplateRow::Operation::Delete : TemplateRow::Operation::Other;
}

TextView BindFailureKey(const Status& status) {
  constexpr BindFailureKeys kKeys{
      .unreadable = u"tirn.security_delegation_authentication.native.failure.no_view_permission",
      .other = u"tirn.security_delegation_authentication.native.failure.some_authentication_problem"};
  // A missing object is told apart first because it has a message of its own; kKeys chooses
  // between the other two.
  return status == hresult::kNoSuchObject
             ? u"tirn.ad_delegation.modify_security_role.native.failure.container_does_not_exist"
             : kKeys.For(status);
}

}  // namespace

DelegationTemplate::DelegationTemplate(ArrayList list) : list_(std::move(list)) {
  for (size_t index = 0, size = list_.Size(); index < size; ++index) {
    const auto row = list_.Get<Properties>(index);
    // Checked while parsing, so ApplyTo can count on an identifier for each row. `rows_` gets one
    // element per list element in the same order, which lets IdOf look up a result's row number in
    // `list_`.
    if (const JavaObject id = IdOf(index); !id) id.RefuseAs(u"is missing");
    rows_.push_back({.operation = OperationOf(row.Get<Text>(u"operation")), .entry = AceTemplate::Read(row)});
  }
}

Properties DelegationTemplate::ApplyTo(Acl& dacl, TextView trustee) const {
  Delegated delegated = DelegateTemplate(dacl, rows_, trustee);
  // The edited list replaces the caller's, so the run for the next trustee starts from what this
  // one left.
  dacl = std::move(delegated.dacl);

  Properties codes;
  for (const auto& [row, code] : delegated.results) {
    // Suppose two rows share an identifier. Success followed by NotFound keeps the success, and
    // NotFound followed by success is overwritten by it. A skipped code does not reach
    // "ERROR_CODE" either.
    const JavaObject id = IdOf(row);
    // Rows may share an identifier, and one that found nothing must not hide what another did.
    if (code == RowCode::NotFound && codes.ContainsKey(id)) continue;
    const Text number = ToDecimal(std::to_underlying(code));
    codes.Put(id, number);
    codes.Put(u"ERROR_CODE", number);
  }
  return codes;
}

JavaObject DelegationTemplate::IdOf(size_t row) const { return list_.Get<Properties>(row).Get(u"ACE_ID"); }

std::optional<ArrayList> SecurityDelegation::Delegation(const ArrayList& rows, const Texts& trustees, const Text& dn) {
  // Parsed before the object is opened, so a malformed template fails without any access to the
  // directory.
  const DelegationTemplate wanted(rows);
  ArrayList results;

  const Text path = PathOf(dn);
  DelegLog(kCourse, "Delegation starts,Binding to the LDAP Object : %ws ", path);
  const Result<DirectoryEntry> object = Open(path);
  if (!object) {
    ReportForDomain(object.error(), BindFailureKey(object.error()));
    DelegLog(kCourse, "Object Bind Failed to %ws for Delegation ,error code %d ", path, object.error());
    return results;
  }

  Result<SecurityDescriptor> descriptor = ReadDescriptor(*object, kDaclPart);
  if (!descriptor) {
    DelegLog(kCourse, "Failed in getting nTSecurityDescriptor : 0x%x\n", descriptor.error());
    return results;
  }

  // This changes only the descriptor in memory. The directory sees the combined result of all
  // trustees in the one write below.
  EditDacl(*descriptor, [&](Acl& dacl) {
    for (const Text& trustee : trustees) results.Add(wanted.ApplyTo(dacl, trustee));
  });
  WriteDacl(*object, *descriptor);
  return results;
}

void SecurityDelegation::WriteDacl(const DirectoryEntry& object, const SecurityDescriptor& descriptor) const {
  // The conversion serves the log line only. If it fails, the size goes unlogged and the write is
  // still attempted.
  if (const Result<Bytes> bytes = descriptor.ToBytes()) DelegLog(kCourse, "Size Of the SD is %d", bytes->size());
  const Status status = WriteDescriptor(object, descriptor, kDaclPart);
  if (status.ok()) return DelegLog(kCourse, "Object Attributes have been successfully set");

  if (status == hresult::kAccessDenied) {
    ReportForDomain(status, u"tirn.security_delegation_authentication.native.failure.user_no_permission");
  } else {
    errors().ReportWithText(details().domainName, Severity::Severe, status);
  }
  DelegLog(kCourse, "Error in Setting Object Attributes : %x \n", status);
}

}  // namespace vekt
