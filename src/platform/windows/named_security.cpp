#include "platform/windows/named_security.h"

#include <aclapi.h>

namespace vekt {
namespace {

std::optional<Sid> SidOf(PSECURITY_DESCRIPTOR descriptor, decltype(GetSecurityDescriptorOwner)* get) {
  PSID sid = nullptr;
  BOOL defaulted = FALSE;
  if (!get(descriptor, &sid, &defaulted) || sid == nullptr) return std::nullopt;
  return Sid::FromBytes(ByteView(static_cast<const uint8_t*>(sid), GetLengthSid(sid)));
}

Result<std::optional<Acl>> AclOf(PSECURITY_DESCRIPTOR descriptor, decltype(GetSecurityDescriptorDacl)* get) {
  PACL acl = nullptr;
  BOOL present = FALSE;
  BOOL defaulted = FALSE;
  if (!get(descriptor, &present, &acl, &defaulted)) return Fail(LastError());
  if (!present || acl == nullptr) return std::nullopt;
  return AclFromBytes(ByteView(reinterpret_cast<const uint8_t*>(acl), acl->AclSize));
}

template <class Pointer>
Pointer DataOrNull(Bytes& bytes) {
  return bytes.empty() ? nullptr : reinterpret_cast<Pointer>(bytes.data());
}

}  // namespace

Result<SecurityDescriptor> FromSystemDescriptor(PSECURITY_DESCRIPTOR descriptor) {
  if (descriptor == nullptr) return SecurityDescriptor();
  SECURITY_DESCRIPTOR_CONTROL control = 0;
  DWORD revision = 0;
  if (!GetSecurityDescriptorControl(descriptor, &control, &revision)) return Fail(LastError());
  Result<std::optional<Acl>> dacl = AclOf(descriptor, GetSecurityDescriptorDacl);
  if (!dacl) return Fail(dacl.error());
  Result<std::optional<Acl>> sacl = AclOf(descriptor, GetSecurityDescriptorSacl);
  if (!sacl) return Fail(sacl.error());
  return SecurityDescriptor{.control = control,
                            .owner = SidOf(descriptor, GetSecurityDescriptorOwner),
                            .group = SidOf(descriptor, GetSecurityDescriptorGroup),
                            .dacl = *std::move(dacl),
                            .sacl = *std::move(sacl)};
}

SECURITY_INFORMATION SecurityInformationOf(SecurityParts parts, DaclProtection protection) {
  SECURITY_INFORMATION information = parts;
  if (protection == DaclProtection::Protected) information |= PROTECTED_DACL_SECURITY_INFORMATION;
  if (protection == DaclProtection::Unprotected) information |= UNPROTECTED_DACL_SECURITY_INFORMATION;
  return information;
}

Result<Bytes> CreationDescriptor(const Acl& dacl, DaclProtection protection) {
  SecurityDescriptor security{.dacl = dacl};
  security.SetControl(kDaclProtected, protection == DaclProtection::Protected);
  return security.ToBytes();
}

Result<SecurityDescriptor> ReadNamedSecurity(const Text& name, SE_OBJECT_TYPE type, SecurityParts parts) {
  LocalPointer<void> descriptor;
  const Status status =
      ToStatus(GetNamedSecurityInfoW(Wide(name), type, parts, nullptr, nullptr, nullptr, nullptr, descriptor.Out()));
  return status.ok() ? FromSystemDescriptor(descriptor.get()) : Fail(status);
}

Status WriteNamedSecurity(const Text& name, SE_OBJECT_TYPE type, const SecurityDescriptor& descriptor,
                          SecurityParts parts, DaclProtection protection) {
  Bytes owner = descriptor.owner ? descriptor.owner->ToBytes() : Bytes();
  Bytes group = descriptor.group ? descriptor.group->ToBytes() : Bytes();
  Result<Bytes> dacl = descriptor.dacl ? AclToBytes(*descriptor.dacl) : Bytes();
  if (!dacl) return dacl.error();
  Result<Bytes> sacl = descriptor.sacl ? AclToBytes(*descriptor.sacl) : Bytes();
  if (!sacl) return sacl.error();

  return ToStatus(SetNamedSecurityInfoW(Wide(name), type, SecurityInformationOf(parts, protection),
                                        DataOrNull<PSID>(owner), DataOrNull<PSID>(group), DataOrNull<PACL>(*dacl),
                                        DataOrNull<PACL>(*sacl)));
}

}  // namespace vekt
