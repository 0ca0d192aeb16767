#pragma once

#include <cstdint>
#include <optional>

#include "base/acl.h"
#include "base/bytes.h"
#include "base/sid.h"
#include "base/status.h"

namespace vekt {

/// The pieces of a security descriptor that a read or write concerns.
using SecurityParts = uint32_t;
inline constexpr SecurityParts kOwnerPart = 0x1;
inline constexpr SecurityParts kGroupPart = 0x2;
inline constexpr SecurityParts kDaclPart = 0x4;
inline constexpr SecurityParts kSaclPart = 0x8;
/// What needs no privilege to read.
inline constexpr SecurityParts kDefaultSecurityParts = kOwnerPart | kGroupPart | kDaclPart;
inline constexpr SecurityParts kAllSecurityParts = kDefaultSecurityParts | kSaclPart;

using SecurityControl = uint16_t;
inline constexpr SecurityControl kOwnerDefaulted = 0x1;
inline constexpr SecurityControl kGroupDefaulted = 0x2;
inline constexpr SecurityControl kDaclPresent = 0x4;
inline constexpr SecurityControl kDaclDefaulted = 0x8;
inline constexpr SecurityControl kSaclPresent = 0x10;
inline constexpr SecurityControl kSaclDefaulted = 0x20;
inline constexpr SecurityControl kDaclAutoInheritRequired = 0x100;
inline constexpr SecurityControl kSaclAutoInheritRequired = 0x200;
inline constexpr SecurityControl kDaclAutoInherited = 0x400;
inline constexpr SecurityControl kSaclAutoInherited = 0x800;
inline constexpr SecurityControl kDaclProtected = 0x1000;
inline constexpr SecurityControl kSaclProtected = 0x2000;
inline constexpr SecurityControl kSelfRelative = 0x8000;

/// A list is in one of three states:
///
///   a list   `dacl` has a value. An empty one grants nothing. Writing sets kDaclPresent.
///   null     no value, and kDaclPresent is set. It grants everything to everyone.
///   absent   no value, and the bit is clear: the descriptor says nothing about it.
struct SecurityDescriptor {
  /// As read, with kSelfRelative and the present bits.
  SecurityControl control = 0;
  std::optional<Sid> owner;
  std::optional<Sid> group;
  std::optional<Acl> dacl;
  std::optional<Acl> sacl;

  /// From the self-relative form. Anything truncated or malformed fails with win32::kInvalidSecurityDescriptor.
  static Result<SecurityDescriptor> FromBytes(ByteView bytes);
  /// The self-relative form. Fails with win32::kInvalidAcl when a list is too large.
  Result<Bytes> ToBytes() const;

  /// `control` as it is written.
  SecurityControl EffectiveControl() const;
  bool HasNullDacl() const { return !dacl && (control & kDaclPresent) != 0; }
  bool IsDaclProtected() const { return (control & kDaclProtected) != 0; }
  void SetControl(SecurityControl bits, bool on);

  /// Takes these parts, with their control bits, from `source`.
  void Assign(const SecurityDescriptor& source, SecurityParts parts);
  /// A copy with just these parts.
  SecurityDescriptor Only(SecurityParts parts) const;

  /// Equal when they are written alike.
  bool operator==(const SecurityDescriptor& other) const;
};

}  // namespace vekt
