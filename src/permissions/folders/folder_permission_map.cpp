/*
 * Merges entries by trustee and rank, with positions_ giving each trustee's index in trustees_.
 */
#include "permissions/folders/folder_permission_map.h"

#include "permissions/folders/ntfs_vocabulary.h"

namespace vekt {
namespace {

size_t RankOf(const Ace& ace) {
  // Gives 0 and 1 for inherited allow and deny, 2 and 3 for explicit ones. An explicit deny thus
  // ranks at three times kScopeCount plus its scope.
  const size_t kind = (ace.IsInherited() ? 0U : 2U) + (ace.IsAllow() ? 0U : 1U);
  return kind * kScopeCount + ScopeOf(ace.flags);
}

}  // namespace

void FolderPermissionMap::Add(const Ace& ace) {
  const auto [position, isNew] = positions_.try_emplace(ace.trustee, trustees_.size());
  if (isNew) trustees_.push_back({.sid = ace.trustee});

  // Starts with an empty mask, so that the first entry and later ones are added in the same way.
  const Ace withoutRights{.type = ace.type, .flags = ace.flags, .trustee = ace.trustee};
  Ace& merged = trustees_[position->second].entries.try_emplace(RankOf(ace), withoutRights).first->second;
  merged.mask |= ace.mask == rights::kGenericAll ? rights::kFileAll : ace.mask;
}

bool FolderPermissionMap::Holds(const Ace& ace) const {
  const auto position = positions_.find(ace.trustee);
  if (position == positions_.end()) return false;
  const std::map<size_t, Ace>& entries = trustees_[position->second].entries;
  const auto merged = entries.find(RankOf(ace));
  // An inherited entry never matches an explicit one, as their ranks differ.
  return merged != entries.end() && merged->second.mask == ace.mask;
}

}  // namespace vekt
