#pragma once

#include <cstdint>
#include <optional>

#include "base/acl.h"
#include "core/java/collections.h"

namespace vekt {

/// How Java describes a permission, to search for it, to grant it or to take it away.
struct AceTemplate {
  static constexpr AccessMask kAnyMask = 0xFFFFFFFF;

  /// A row that lacks one of the three numbers is a BadArgument.
  static AceTemplate Read(const Properties& row);

  AccessMask mask = 0;
  /// An AceType's number, or whatever else Java gave.
  uint32_t type = 0;
  /// For a new entry. Matching ignores them.
  AceFlags flags = 0;
  /// The object type and the inherited object type. They match only in registry form, with braces.
  std::optional<Text> permissionGuid;
  std::optional<Text> appliesGuid;
};

/// What an entry's mask must have of the template's. An entry that names no inheriting class must moreover have
/// exactly the template's mask, unless that is kAnyMask.
enum class MaskMatch { AllBits, AnyBit };

/// The trustee takes no part, and plain and object types of the same sense match each other.
bool MatchACEWithTemplate(const AceTemplate& wanted, const Ace& ace, MaskMatch maskMatch);

}  // namespace vekt
