#include "base/acl.h"

#include <algorithm>

#include "base/byte_stream.h"

namespace vekt {
namespace {

constexpr uint8_t kPlainRevision = 2;
constexpr uint8_t kObjectRevision = 4;
constexpr size_t kAclHeaderSize = 8;
constexpr size_t kAceHeaderSize = 4;
constexpr size_t kAceAlignment = 4;
constexpr size_t kGuidSize = 16;

enum class Layout { Plain, Object, Opaque };

Layout LayoutOf(AceType type) {
  // Beyond the named types: callback entries, resource attributes, trust labels and access filters.
  constexpr uint8_t kPlainTypes[] = {0x0, 0x1, 0x2, 0x3, 0x9, 0xA, 0xD, 0xE, 0x11, 0x12, 0x13, 0x14, 0x15};
  constexpr uint8_t kObjectTypes[] = {0x5, 0x6, 0x7, 0x8, 0xB, 0xC, 0xF, 0x10};
  if (std::ranges::count(kPlainTypes, std::to_underlying(type)) != 0) return Layout::Plain;
  return std::ranges::count(kObjectTypes, std::to_underlying(type)) != 0 ? Layout::Object : Layout::Opaque;
}

void ReadFields(ByteReader& body, Ace& ace) {
  ace.mask = body.U32();
  if (ace.IsObjectAce()) {
    const uint32_t present = body.U32();
    if ((present & kObjectTypePresent) != 0) ace.objectType = Guid::FromBytes(body.Take(kGuidSize));
    if ((present & kInheritedObjectTypePresent) != 0) ace.inheritedObjectType = Guid::FromBytes(body.Take(kGuidSize));
  }
  std::optional<Sid> trustee = Sid::FromBytes(body.rest());
  if (!trustee) return body.Fail();
  body.Take(trustee->ByteSize());
  ace.trustee = std::move(*trustee);
}

std::optional<Ace> ReadAce(ByteReader& reader) {
  Ace ace{.type = AceType{reader.U8()}, .flags = reader.U8()};
  const size_t size = reader.U16();
  if (size < kAceHeaderSize) return std::nullopt;

  ByteReader body(reader.Take(size - kAceHeaderSize));
  if (!ace.IsOpaque()) ReadFields(body, ace);
  if (!reader.ok() || !body.ok()) return std::nullopt;
  ace.extra.assign(body.rest().begin(), body.rest().end());
  return ace;
}

void WriteAce(ByteWriter& writer, const Ace& ace) {
  const size_t size = ace.ByteSize();
  const size_t end = writer.size() + size;
  writer.U8(std::to_underlying(ace.type)).U8(ace.flags).U16(static_cast<uint16_t>(size));
  if (!ace.IsOpaque()) {
    writer.U32(ace.mask);
    if (ace.IsObjectAce()) {
      writer.U32(ace.ObjectFlags());
      if (ace.objectType) writer.Append(ace.objectType->bytes);
      if (ace.inheritedObjectType) writer.Append(ace.inheritedObjectType->bytes);
    }
    writer.Append(ace.trustee.ToBytes());
  }
  writer.Append(ace.extra);
  while (writer.size() < end) writer.U8(0);
}

}  // namespace

AccessMask MapGenericFileRights(AccessMask mask) {
  using namespace rights;
  constexpr std::pair<AccessMask, AccessMask> kMeanings[] = {
      {kGenericAll, kFileAll}, {kGenericExecute, kFileExecute}, {kGenericWrite, kFileWrite}, {kGenericRead, kFileRead}};
  for (const auto& [generic, specific] : kMeanings) {
    if ((mask & generic) != 0) mask = (mask & ~generic) | specific;
  }
  return mask;
}

bool Ace::IsObjectAce() const { return LayoutOf(type) == Layout::Object; }
bool Ace::IsOpaque() const { return LayoutOf(type) == Layout::Opaque; }

uint32_t Ace::ObjectFlags() const {
  return (objectType ? kObjectTypePresent : 0) | (inheritedObjectType ? kInheritedObjectTypePresent : 0);
}

size_t Ace::ByteSize() const {
  size_t size = kAceHeaderSize + extra.size();
  if (!IsOpaque()) size += sizeof(mask) + trustee.ByteSize();
  if (IsObjectAce()) size += sizeof(uint32_t) + (objectType ? kGuidSize : 0) + (inheritedObjectType ? kGuidSize : 0);
  return (size + kAceAlignment - 1) / kAceAlignment * kAceAlignment;
}

size_t AclByteSize(const Acl& acl) {
  size_t size = kAclHeaderSize;
  for (const Ace& ace : acl) size += ace.ByteSize();
  return size;
}

Result<Acl> AclFromBytes(ByteView bytes) {
  ByteReader header(bytes);
  const uint8_t revision = header.U8();
  header.U8();
  const size_t size = header.U16();
  const size_t count = header.U16();
  if (revision < kPlainRevision || revision > kObjectRevision || size < kAclHeaderSize || size > bytes.size()) {
    return Fail(win32::kInvalidAcl);
  }

  ByteReader entries(bytes.first(size).subspan(kAclHeaderSize));
  Acl acl;
  while (acl.size() < count) {
    std::optional<Ace> ace = ReadAce(entries);
    if (!ace) return Fail(win32::kInvalidAcl);
    acl.push_back(std::move(*ace));
  }
  return acl;
}

Result<Bytes> AclToBytes(const Acl& acl) {
  const size_t size = AclByteSize(acl);
  if (size > kMaxAclSize) return Fail(win32::kInvalidAcl);

  const bool isPlain = std::ranges::all_of(acl, [](const Ace& ace) { return LayoutOf(ace.type) == Layout::Plain; });
  ByteWriter writer;
  writer.U8(isPlain ? kPlainRevision : kObjectRevision).U8(0);
  writer.U16(static_cast<uint16_t>(size)).U16(static_cast<uint16_t>(acl.size())).U16(0);
  for (const Ace& ace : acl) WriteAce(writer, ace);
  return writer.Finish();
}

void InsertInCanonicalOrder(Acl& acl, Ace ace) {
  const auto position = ace.IsDeny() ? acl.begin() : std::ranges::find_if(acl, &Ace::IsInherited);
  acl.insert(position, std::move(ace));
}

}  // namespace vekt
