#include "platform/simulated/inheritance.h"

#include "base/well_known_sids.h"

namespace vekt::simulated {
namespace {

constexpr AceFlags kInheritable = kObjectInherit | kContainerInherit;
constexpr AceFlags kInheritanceFlags = kInheritable | kNoPropagateInherit | kInheritOnly;

Ace WithFlags(Ace ace, int flags) {
  ace.flags = static_cast<AceFlags>(flags);
  return ace;
}

/// An entry that both applies and is handed down is split in two when applying it changes it.
void Append(Acl& dacl, const Ace& ace, bool applies, bool isHandedDown, const SecurityDescriptor& item) {
  Ace effective = WithFlags(ace, ace.flags & ~kInheritanceFlags);
  effective.mask = MapGenericFileRights(ace.mask);
  if (ace.trustee == well_known::CreatorOwner()) effective.trustee = item.owner.value_or(ace.trustee);
  if (ace.trustee == well_known::CreatorGroup()) effective.trustee = item.group.value_or(ace.trustee);

  if (applies && isHandedDown && effective.mask == ace.mask && effective.trustee == ace.trustee) {
    dacl.push_back(WithFlags(ace, ace.flags & ~kInheritOnly));
    return;
  }
  if (applies) dacl.push_back(effective);
  if (isHandedDown) dacl.push_back(WithFlags(ace, ace.flags | kInheritOnly));
}

}  // namespace

std::optional<Acl> ComputeDacl(const SecurityDescriptor& item, bool isFolder, const std::optional<Acl>& parent) {
  Acl dacl;
  for (const Ace& ace : item.dacl.value_or(Acl())) {
    if (ace.IsInherited() && !item.IsDaclProtected()) continue;
    Append(dacl, WithFlags(ace, ace.flags & ~kInheritedAce), (ace.flags & kInheritOnly) == 0,
           isFolder && (ace.flags & kInheritable) != 0, item);
  }
  for (const Ace& ace : item.IsDaclProtected() ? Acl() : parent.value_or(Acl())) {
    const bool applies = (ace.flags & (isFolder ? kContainerInherit : kObjectInherit)) != 0;
    const bool isHandedDown = isFolder && (ace.flags & kInheritable) != 0 && (ace.flags & kNoPropagateInherit) == 0;
    Append(dacl, WithFlags(ace, ace.flags | kInheritedAce), applies, isHandedDown, item);
  }
  if (item.HasNullDacl() && dacl.empty()) return std::nullopt;
  return dacl;
}

}  // namespace vekt::simulated
