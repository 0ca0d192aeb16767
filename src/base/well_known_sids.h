// The SIDs that mean the same everywhere, and the accounts that every domain has.
#pragma once

#include <cstdint>
#include <optional>

#include "base/sid.h"
#include "base/text.h"

namespace vekt {

namespace well_known {
inline Sid Everyone() { return {1, {0}}; }
inline Sid CreatorOwner() { return {3, {0}}; }
inline Sid CreatorGroup() { return {3, {1}}; }
inline Sid Self() { return {5, {10}}; }
inline Sid LocalSystem() { return {5, {18}}; }
inline Sid BuiltinDomain() { return {5, {32}}; }
inline Sid Administrators() { return {5, {32, 544}}; }
inline Sid Users() { return {5, {32, 545}}; }
}  // namespace well_known

/// Relative identifiers, for Sid::WithRid.
namespace rid {
inline constexpr uint32_t kGuest = 501;
inline constexpr uint32_t kDomainAdmins = 512;
inline constexpr uint32_t kEnterpriseAdmins = 519;
}  // namespace rid

/// What SDDL's domain-relative aliases are relative to. Without a domain they are neither read nor written.
struct AliasDomains {
  /// For "DA", "DU" and the like.
  std::optional<Sid> domain;
  /// For "EA", "SA", "RO" and "EK"; `domain` when not given.
  std::optional<Sid> forestRoot;
};

/// Between a SID and its two letters in SDDL.
std::optional<Sid> SidOfAlias(TextView alias, const AliasDomains& domains = {});
std::optional<TextView> AliasOfSid(const Sid& sid, const AliasDomains& domains = {});

}  // namespace vekt
