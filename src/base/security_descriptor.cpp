#include "base/security_descriptor.h"

#include "base/byte_stream.h"

namespace vekt {
namespace {

constexpr uint8_t kRevision = 1;
constexpr size_t kHeaderSize = 20;

constexpr SecurityControl kDaclBits =
    kDaclPresent | kDaclDefaulted | kDaclAutoInheritRequired | kDaclAutoInherited | kDaclProtected;
constexpr SecurityControl kSaclBits =
    kSaclPresent | kSaclDefaulted | kSaclAutoInheritRequired | kSaclAutoInherited | kSaclProtected;

/// Offset 0 means that there is no such part. False for one that is malformed or lies outside the descriptor.
template <class T, class Parse>
bool ReadPart(ByteView descriptor, size_t offset, Parse parse, std::optional<T>& part) {
  if (offset == 0) return true;
  if (offset < kHeaderSize || offset > descriptor.size()) return false;
  auto parsed = parse(descriptor.subspan(offset));
  if (parsed) part = std::move(*parsed);
  return part.has_value();
}

}  // namespace

Result<SecurityDescriptor> SecurityDescriptor::FromBytes(ByteView bytes) {
  ByteReader header(bytes);
  const uint8_t revision = header.U8();
  header.U8();
  SecurityDescriptor descriptor{.control = header.U16()};
  const auto has = [&](SecurityControl bit) { return (descriptor.control & bit) != 0; };
  const uint32_t ownerOffset = header.U32();
  const uint32_t groupOffset = header.U32();
  const uint32_t saclOffset = header.U32();
  const uint32_t daclOffset = header.U32();

  const bool isValid = header.ok() && revision == kRevision && has(kSelfRelative) &&
                       ReadPart(bytes, ownerOffset, Sid::FromBytes, descriptor.owner) &&
                       ReadPart(bytes, groupOffset, Sid::FromBytes, descriptor.group) &&
                       (!has(kSaclPresent) || ReadPart(bytes, saclOffset, AclFromBytes, descriptor.sacl)) &&
                       (!has(kDaclPresent) || ReadPart(bytes, daclOffset, AclFromBytes, descriptor.dacl));
  if (!isValid) return Fail(win32::kInvalidSecurityDescriptor);
  return descriptor;
}

Result<Bytes> SecurityDescriptor::ToBytes() const {
  const Result<Bytes> saclBytes = sacl ? AclToBytes(*sacl) : Bytes();
  if (!saclBytes) return saclBytes;
  const Result<Bytes> daclBytes = dacl ? AclToBytes(*dacl) : Bytes();
  if (!daclBytes) return daclBytes;

  ByteWriter body;
  const auto place = [&](ByteView part) {
    const size_t offset = part.empty() ? 0 : kHeaderSize + body.size();
    body.Append(part);
    return static_cast<uint32_t>(offset);
  };
  // In the order that Windows lays them out.
  const uint32_t saclOffset = place(*saclBytes);
  const uint32_t daclOffset = place(*daclBytes);
  const uint32_t ownerOffset = place(owner ? owner->ToBytes() : Bytes());
  const uint32_t groupOffset = place(group ? group->ToBytes() : Bytes());

  ByteWriter writer;
  writer.U8(kRevision).U8(0).U16(EffectiveControl()).U32(ownerOffset).U32(groupOffset).U32(saclOffset).U32(daclOffset);
  return writer.Append(body.Finish()).Finish();
}

SecurityControl SecurityDescriptor::EffectiveControl() const {
  return control | kSelfRelative | (dacl ? kDaclPresent : 0) | (sacl ? kSaclPresent : 0);
}

void SecurityDescriptor::SetControl(SecurityControl bits, bool on) { control = on ? control | bits : control & ~bits; }

void SecurityDescriptor::Assign(const SecurityDescriptor& source, SecurityParts parts) {
  const auto take = [&](SecurityParts part, auto member, SecurityControl bits) {
    if ((parts & part) == 0) return;
    this->*member = source.*member;
    control = (control & ~bits) | (source.control & bits);
  };
  take(kOwnerPart, &SecurityDescriptor::owner, kOwnerDefaulted);
  take(kGroupPart, &SecurityDescriptor::group, kGroupDefaulted);
  take(kDaclPart, &SecurityDescriptor::dacl, kDaclBits);
  take(kSaclPart, &SecurityDescriptor::sacl, kSaclBits);
}

SecurityDescriptor SecurityDescriptor::Only(SecurityParts parts) const {
  SecurityDescriptor copy{.control = static_cast<SecurityControl>(control & kSelfRelative)};
  copy.Assign(*this, parts);
  return copy;
}

bool SecurityDescriptor::operator==(const SecurityDescriptor& other) const {
  return EffectiveControl() == other.EffectiveControl() && owner == other.owner && group == other.group &&
         dacl == other.dacl && sacl == other.sacl;
}

}  // namespace vekt
