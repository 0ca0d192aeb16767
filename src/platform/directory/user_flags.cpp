#include "platform/directory/user_flags.h"

#include <algorithm>
#include <array>

#include "base/filter.h"
#include "base/well_known_sids.h"
#include "platform/directory/object_security.h"

namespace vekt {
namespace {

using namespace user_flag;

constexpr char16_t kStoredFlags[] = u"userAccountControl";
constexpr char16_t kComputedFlags[] = u"msDS-User-Account-Control-Computed";
constexpr UserFlags kComputed = kLockedOut | kPasswordExpired;
constexpr UserFlags kNotStored = kScript | kCannotChangePassword | kComputed;

std::array<Sid, 2> PasswordChangers() { return {well_known::Everyone(), well_known::Self()}; }

bool ConcernsPasswordChange(const Ace& ace, const Sid& trustee) {
  return ace.trustee == trustee && ace.objectType == ChangePasswordRight() &&
         (ace.mask & rights::kControlAccess) != 0 && (ace.flags & kInheritOnly) == 0;
}

UserFlags FlagsOf(const Row& user, const SecurityDescriptor& descriptor) {
  const auto read = [&](TextView name) { return static_cast<UserFlags>(user.GetInteger(name).value_or(0)); };
  const bool cannotChangePassword = descriptor.dacl && DeniesPasswordChange(*descriptor.dacl);
  return kScript | (read(kStoredFlags) & ~kNotStored) | (read(kComputedFlags) & kComputed) |
         (cannotChangePassword ? kCannotChangePassword : 0);
}

}  // namespace

Result<Row> FindUserByAccountName(const DirectoryEntry& domain, TextView accountName, const Names& attributes) {
  Search search =
      domain.Find(Concat(u"(&(objectClass=user)(sAMAccountName=", EscapeLdapFilterValue(accountName), u"))"),
                  attributes, {.pageSize = 0, .securityParts = kDaclPart});
  if (const Row* user = search.Next()) return *user;
  return Fail(search.status().ok() ? hresult::kUserNotFound : search.status());
}

UserAccount::UserAccount(DirectoryEntry domain, const Row& user, SecurityDescriptor descriptor)
    : domain_(std::move(domain)),
      dn_(user.dn),
      descriptor_(std::move(descriptor)),
      flags_(FlagsOf(user, descriptor_)) {}

Result<UserAccount> UserAccount::Find(const DirectoryEntry& domain, TextView accountName) {
  const Result<Row> user =
      FindUserByAccountName(domain, accountName, {kStoredFlags, kComputedFlags, kSecurityDescriptorAttribute});
  if (!user) return Fail(user.error());
  if (!user->Find(kStoredFlags) || !user->Find(kSecurityDescriptorAttribute)) return Fail(hresult::kAccessDenied);

  Result<SecurityDescriptor> descriptor = DescriptorOf(*user);
  if (!descriptor) return Fail(descriptor.error());
  return UserAccount(domain, *user, std::move(*descriptor));
}

Status UserAccount::SetFlags(UserFlags flags) const {
  const UserFlags changed = flags ^ flags_;
  Changes changes;
  if ((changed & ~kNotStored) != 0) {
    changes.push_back(Change::Replace(kStoredFlags, Value::OfInteger(static_cast<int32_t>(flags & ~kNotStored))));
  }
  if ((changed & flags_ & kLockedOut) != 0) changes.push_back(Change::Replace(u"lockoutTime", Value::OfInteger(0)));
  if ((changed & kCannotChangePassword) != 0) {
    SecurityDescriptor descriptor = descriptor_;
    EditDacl(descriptor, [&](Acl& dacl) { SetPasswordChangeDenied(dacl, (flags & kCannotChangePassword) != 0); });
    Result<Change> change = DescriptorChange(descriptor, kDaclPart);
    if (!change) return change.error();
    changes.push_back(std::move(*change));
  }
  if (changes.empty()) return kOk;

  const Result<DirectoryEntry> user = domain_.Open(dn_);
  return user ? user->Modify(changes, {.securityParts = kDaclPart}) : user.error();
}

Guid ChangePasswordRight() {
  static const Guid right = *Guid::Parse(u"{AB721A53-1E2F-11D0-9819-00AA0040529B}");
  return right;
}

bool DeniesPasswordChange(const Acl& dacl) {
  return std::ranges::all_of(PasswordChangers(), [&](const Sid& trustee) {
    const auto first = std::ranges::find_if(dacl, [&](const Ace& ace) { return ConcernsPasswordChange(ace, trustee); });
    return first != dacl.end() && first->IsDeny();
  });
}

void SetPasswordChangeDenied(Acl& dacl, bool denied) {
  for (const Sid& trustee : PasswordChangers()) {
    std::erase_if(dacl, [&](const Ace& ace) { return !ace.IsInherited() && ConcernsPasswordChange(ace, trustee); });
    InsertInCanonicalOrder(dacl, {.type = denied ? AceType::DenyObject : AceType::AllowObject,
                                  .mask = rights::kControlAccess,
                                  .trustee = trustee,
                                  .objectType = ChangePasswordRight()});
  }
}

}  // namespace vekt
