/*
 * Decides which entries a report shows and which criteria they meet. A caller first expands an
 * entry into those of its group's members, then asks Admits with the traits it has found out, and
 * then collects the criteria for the row. The exclude and show-only options share IsOfAny, so an
 * option means the same in both. The members cache is kept across entries and is stored only when
 * the caller asks for it at the end.
 */
#include "permissions/folders/entry_selection.h"

#include <algorithm>

#include "base/well_known_sids.h"

namespace vekt {
namespace {

constexpr AccessMask kEveryMask = 0xFFFFFFFF;

/// The numbers are Java's.
enum class Criterion {
  Hidden = 17,
  EveryoneHasFullControl = 18,
  UnresolvedTrustee = 20,
  OrphanedTrustee = 21,
  InheritsNothing = 22,
};

bool Meets(Criterion criterion, const Ace& ace, const EntryTraits& traits, bool inherits) {
  switch (criterion) {
    case Criterion::Hidden:
      return traits.isHidden;
    case Criterion::EveryoneHasFullControl:
      // The mask has to equal full control exactly; one bit more or less does not meet the
      // criterion.
      return ace.trustee == well_known::Everyone() && ace.mask == rights::kFileAll;
    case Criterion::UnresolvedTrustee:
      return traits.status == TrusteeStatus::Unresolved;
    case Criterion::OrphanedTrustee:
      return traits.status == TrusteeStatus::Orphaned;
    case Criterion::InheritsNothing:
      return !inherits;
  }
  // Reached by codes that the enumeration does not have, such as 19. They match no entry.
  return false;
}

bool IsOfAny(const EntryKinds& kinds, const Ace& ace, const EntryTraits& traits) {
  return (kinds.orphanedPermissions && traits.status == TrusteeStatus::Orphaned) ||
         (kinds.ownerPermissions && traits.isOwner) || (kinds.hiddenFolders && traits.isHidden) ||
         (kinds.inheritedPermissions && traits.isInherited.value_or(false)) ||
         (kinds.parentFolderPermissions && traits.isSameAsParent.value_or(false)) ||
         IsSelected(kinds.selectedPermissions, ace.trustee, ace.mask);
}

// An option whose trait is unknown does not count as in force. Otherwise show-only with just
// parentFolderPermissions would reject every entry of a folder that has no parent to compare with.
bool HasAnyInForce(const EntryKinds& kinds, const EntryTraits& traits) {
  return kinds.orphanedPermissions || kinds.ownerPermissions || kinds.hiddenFolders ||
         kinds.selectedPermissions.has_value() || (kinds.inheritedPermissions && traits.isInherited.has_value()) ||
         (kinds.parentFolderPermissions && traits.isSameAsParent.has_value());
}

}  // namespace

bool IsSelected(const std::optional<Properties>& selectedPermissions, const Sid& trustee, AccessMask mask) {
  if (!selectedPermissions) return false;
  const std::optional<ArrayList> masks = selectedPermissions->Find<ArrayList>(trustee.ToString());
  // The numbers are read as int64_t because a mask such as 4294967295, which here lists every
  // mask, does not fit into a signed 32-bit integer.
  return masks && std::ranges::any_of(masks->ToVector<int64_t>(), [&](int64_t number) {
           const auto listed = static_cast<AccessMask>(number);
           return listed == mask || listed == kEveryMask;
         });
}

EntrySelection::EntrySelection(const Session& session, Texts criteria, const std::optional<Properties>& showOnlyOptions,
                               const std::optional<Properties>& excludeOptions)
    : session_(session),
      criteria_(std::move(criteria)),
      showOnly_(ShowOnlyFilter::Read(showOnlyOptions)),
      exclude_(ExcludeFilter::Read(excludeOptions)) {
  // A trustee that does not resolve is orphaned when its SID is of this domain.
  session.details().Require(u"DOMAIN_SID");
  // members_ exists only with this option. Expand and StoreMembersCache take its absence to mean
  // that groups stay as they are.
  if (showOnlyOptions && showOnly_.effectivePermissions) members_.emplace(session, *showOnlyOptions);
}

std::vector<Ace> EntrySelection::Expand(const Ace& ace, const MemberLines& lines) {
  if (!members_ || !LookupTrusteeName(session_, ace.trustee).hasMembers) return {ace};
  std::vector<Ace> copies;
  // A copy keeps the type, flags and mask of the group's entry and changes only the trustee. If no
  // members are found the result is empty, and the group's entry gives no row.
  for (Sid& member : members_->MembersOf(ace.trustee, lines)) copies.emplace_back(ace).trustee = std::move(member);
  return copies;
}

bool EntrySelection::Admits(const Ace& ace, const EntryTraits& traits) const {
  // Exclusion is tested first, so an entry that both filters match is left out.
  if (IsOfAny(exclude_, ace, traits)) {
    Log(kDetail, "Skipped by Exclude Filter");
    return false;
  }
  if (HasAnyInForce(showOnly_, traits) && !IsOfAny(showOnly_, ace, traits)) {
    Log(kDetail, "Skipped by ShowOnly Filter");
    return false;
  }
  return true;
}

ArrayList EntrySelection::GetMatchingCriteria(const Ace& ace, const EntryTraits& traits, bool inherits) const {
  if (criteria_.empty()) Log(kDetail, "Empty Criteria Filter..");
  ArrayList matching;
  for (const Text& code : criteria_) {
    // The code is added as Java sent it, not as the number read from it.
    if (Meets(static_cast<Criterion>(LeadingInt32(code)), ace, traits, inherits)) matching.Add(code);
  }
  return matching;
}

void EntrySelection::StoreMembersCache() const {
  if (members_) members_->Store();
}

}  // namespace vekt
