#include "permissions/provisioning/explicit_access.h"

#include <algorithm>

namespace vekt {
namespace {

void AddRights(Acl& entries, AceType type, const ExplicitAccess& wish) {
  const auto entry = std::ranges::find(entries, wish.trustee, &Ace::trustee);
  if (entry == entries.end()) {
    entries.push_back({.type = type, .mask = wish.mask, .trustee = wish.trustee});
  } else {
    entry->mask |= wish.mask;
  }
}

void Forget(Acl& entries, const Sid& trustee) {
  std::erase_if(entries, [&](const Ace& ace) { return ace.trustee == trustee; });
}

}  // namespace

Result<Acl> MergeExplicitAccess(const std::vector<ExplicitAccess>& wishes) {
  Acl denied;
  Acl allowed;
  for (const ExplicitAccess& wish : wishes) {
    switch (wish.mode) {
      case AccessMode::None:
        break;
      case AccessMode::Set:
        Forget(denied, wish.trustee);
        Forget(allowed, wish.trustee);
        [[fallthrough]];
      case AccessMode::Grant:
        AddRights(allowed, AceType::Allow, wish);
        break;
      case AccessMode::Deny:
        AddRights(denied, AceType::Deny, wish);
        break;
      case AccessMode::Revoke:
        Forget(allowed, wish.trustee);
        break;
      default:
        return Fail(win32::kInvalidParameter);
    }
  }
  Acl dacl = std::move(denied);
  dacl.insert(dacl.end(), allowed.begin(), allowed.end());
  return dacl;
}

}  // namespace vekt
