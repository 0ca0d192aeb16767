#include "platform/directory/object_security.h"

#include "base/well_known_sids.h"

namespace vekt {
namespace {

template <class T>
Result<T> WithHresult(Result<T> result) {
  if (!result) return Fail(hresult::FromWin32(result.error().code()));
  return result;
}

}  // namespace

Result<SecurityDescriptor> DescriptorOf(const Row& row, TextView attribute) {
  const std::optional<ByteView> bytes = row.GetBytes(attribute);
  if (!bytes) return Fail(hresult::kPropertyNotFound);
  return WithHresult(SecurityDescriptor::FromBytes(*bytes));
}

Result<SecurityDescriptor> ReadDescriptor(const DirectoryEntry& object, SecurityParts parts) {
  const Result<Bytes> bytes = object.ReadSecurityDescriptor(parts);
  if (!bytes) return Fail(bytes.error());
  return WithHresult(SecurityDescriptor::FromBytes(*bytes));
}

Result<Change> DescriptorChange(const SecurityDescriptor& descriptor, SecurityParts parts) {
  Result<Bytes> bytes = WithHresult(descriptor.Only(parts).ToBytes());
  if (!bytes) return Fail(bytes.error());
  return Change::Replace(kSecurityDescriptorAttribute, Value(std::move(*bytes)));
}

Status WriteDescriptor(const DirectoryEntry& object, const SecurityDescriptor& descriptor, SecurityParts parts) {
  const Result<Change> change = DescriptorChange(descriptor, parts);
  return change ? object.Modify({*change}, {.securityParts = parts}) : change.error();
}

Status EditDacl(const DirectoryEntry& object, FunctionRef<void(Acl&)> edit) {
  Result<SecurityDescriptor> descriptor = ReadDescriptor(object, kDaclPart);
  if (!descriptor) return descriptor.error();
  return EditDacl(*descriptor, edit) ? WriteDescriptor(object, *descriptor, kDaclPart) : Status();
}

bool EditDacl(SecurityDescriptor& descriptor, FunctionRef<void(Acl&)> edit) {
  const Acl before = descriptor.dacl.value_or(Acl{{.mask = rights::kDirectoryAll, .trustee = well_known::Everyone()}});
  Acl after = before;
  edit(after);
  if (after == before) return false;
  descriptor.dacl = std::move(after);
  return true;
}

}  // namespace vekt
