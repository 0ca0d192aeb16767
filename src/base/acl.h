// Access-control entries and lists, as plain values. Editing a list is editing a vector.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "base/bytes.h"
#include "base/guid.h"
#include "base/sid.h"
#include "base/status.h"

namespace vekt {

using AccessMask = uint32_t;

namespace rights {
inline constexpr AccessMask kDelete = 0x10000;
inline constexpr AccessMask kReadControl = 0x20000;
inline constexpr AccessMask kWriteDacl = 0x40000;
inline constexpr AccessMask kWriteOwner = 0x80000;

inline constexpr AccessMask kGenericAll = 0x10000000;
inline constexpr AccessMask kGenericExecute = 0x20000000;
inline constexpr AccessMask kGenericWrite = 0x40000000;
inline constexpr AccessMask kGenericRead = 0x80000000;

// What the generic rights mean for a file or folder.
inline constexpr AccessMask kFileAll = 0x1F01FF;
inline constexpr AccessMask kFileExecute = 0x1200A0;
inline constexpr AccessMask kFileWrite = 0x120116;
inline constexpr AccessMask kFileRead = 0x120089;

// On a directory object.
inline constexpr AccessMask kCreateChild = 0x1;
inline constexpr AccessMask kDeleteChild = 0x2;
inline constexpr AccessMask kListChildren = 0x4;
inline constexpr AccessMask kValidatedWrite = 0x8;
inline constexpr AccessMask kReadProperty = 0x10;
inline constexpr AccessMask kWriteProperty = 0x20;
inline constexpr AccessMask kDeleteTree = 0x40;
inline constexpr AccessMask kListObject = 0x80;
inline constexpr AccessMask kControlAccess = 0x100;
inline constexpr AccessMask kDirectoryAll = 0xF01FF;
}  // namespace rights

/// Replaces the generic rights by what they mean for a file or folder.
AccessMask MapGenericFileRights(AccessMask mask);

/// Any other byte is a type too.
enum class AceType : uint8_t {
  Allow = 0,
  Deny = 1,
  Audit = 2,
  Alarm = 3,
  AllowObject = 5,
  DenyObject = 6,
  AuditObject = 7,
  AlarmObject = 8,
  MandatoryLabel = 0x11,
  ScopedPolicy = 0x13,
};

using AceFlags = uint8_t;
inline constexpr AceFlags kObjectInherit = 0x1;
inline constexpr AceFlags kContainerInherit = 0x2;
inline constexpr AceFlags kNoPropagateInherit = 0x4;
inline constexpr AceFlags kInheritOnly = 0x8;
inline constexpr AceFlags kInheritedAce = 0x10;
inline constexpr AceFlags kAuditSuccess = 0x40;
inline constexpr AceFlags kAuditFailure = 0x80;

/// The bits of Ace::ObjectFlags.
inline constexpr uint32_t kObjectTypePresent = 0x1;
inline constexpr uint32_t kInheritedObjectTypePresent = 0x2;

struct Ace {
  AceType type = AceType::Allow;
  AceFlags flags = 0;
  AccessMask mask = 0;
  Sid trustee;
  /// For the object types only: the property, right or child class concerned, and the class that inherits the entry.
  std::optional<Guid> objectType;
  std::optional<Guid> inheritedObjectType;
  /// What follows the trustee, such as a callback entry's condition. For an opaque entry, its whole body.
  Bytes extra;

  /// With or without object types. Conditional entries are neither.
  bool IsAllow() const { return type == AceType::Allow || type == AceType::AllowObject; }
  bool IsDeny() const { return type == AceType::Deny || type == AceType::DenyObject; }
  bool IsInherited() const { return (flags & kInheritedAce) != 0; }
  /// Whether the type has room for the two GUIDs.
  bool IsObjectAce() const;
  /// Whether the type's layout is unknown. Such an entry has no mask or trustee, and is written back as it was read.
  bool IsOpaque() const;
  uint32_t ObjectFlags() const;
  size_t ByteSize() const;

  bool operator==(const Ace&) const = default;
};

using Acl = std::vector<Ace>;

/// A list's size field has 16 bits.
inline constexpr size_t kMaxAclSize = 0xFFFF;

/// The bytes in use, with the header.
size_t AclByteSize(const Acl& acl);
/// Reads the list at the start of `bytes`. Fails with win32::kInvalidAcl.
Result<Acl> AclFromBytes(ByteView bytes);
/// Revision 4 when there is an object entry, else 2. Fails with win32::kInvalidAcl above kMaxAclSize.
Result<Bytes> AclToBytes(const Acl& acl);

/// Inserts where Windows' order wants an entry of its own: a deny entry first, any other before the inherited ones.
void InsertInCanonicalOrder(Acl& acl, Ace ace);

}  // namespace vekt
