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

constexpr char16_t kPasswordLastSet[] = u"pwdLastSet";
constexpr char16_t kPrimaryGroup[] = u"primaryGroupID";
constexpr char16_t kStorage[] = u"maxStorage";
/// What a user without a limit shows.
constexpr int32_t kUnlimitedStorage = -1;

/// The properties in the order of UserAccount's values.
enum Property : size_t { kFlagsProperty, kExpiredProperty, kPrimaryGroupProperty, kStorageProperty };
constexpr TextView kPropertyNames[] = {u"userFlags", u"PasswordExpired", u"PrimaryGroupID", u"MaxStorage"};

std::optional<size_t> IndexOf(TextView property) {
  const auto* found =
      std::ranges::find_if(kPropertyNames, [&](TextView name) { return EqualsIgnoreCase(name, property); });
  if (found == std::end(kPropertyNames)) return std::nullopt;
  return static_cast<size_t>(found - std::begin(kPropertyNames));
}

/// A password counts as expired when the user must change it at the next logon or its age has run out. Setting 1
/// makes the user change it; setting 0 starts its age anew.
int32_t PasswordExpiredOf(const Row& user) {
  const bool mustChange = user.GetInteger(kPasswordLastSet) == 0;
  const bool tooOld = (user.GetInteger(kComputedFlags).value_or(0) & kPasswordExpired) != 0;
  return mustChange || tooOld ? 1 : 0;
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
    : domain_(std::move(domain)), dn_(user.dn), descriptor_(std::move(descriptor)) {
  read_[kFlagsProperty] = static_cast<int32_t>(FlagsOf(user, descriptor_));
  read_[kExpiredProperty] = PasswordExpiredOf(user);
  read_[kPrimaryGroupProperty] = static_cast<int32_t>(user.GetInteger(kPrimaryGroup).value_or(0));
  // The provider's number is 32 bits wide, and a limit beyond them reads as its low bits.
  read_[kStorageProperty] = static_cast<int32_t>(user.GetInteger(kStorage).value_or(kUnlimitedStorage));
  current_ = read_;
}

Result<UserAccount> UserAccount::Find(const DirectoryEntry& domain, TextView accountName) {
  const Result<Row> user = FindUserByAccountName(
      domain, accountName,
      {kStoredFlags, kComputedFlags, kSecurityDescriptorAttribute, kPasswordLastSet, kPrimaryGroup, kStorage});
  if (!user) return Fail(user.error());
  if (!user->Find(kStoredFlags) || !user->Find(kSecurityDescriptorAttribute)) return Fail(hresult::kAccessDenied);

  Result<SecurityDescriptor> descriptor = DescriptorOf(*user);
  if (!descriptor) return Fail(descriptor.error());
  return UserAccount(domain, *user, std::move(*descriptor));
}

Result<int32_t> UserAccount::Get(TextView property) const {
  const std::optional<size_t> index = IndexOf(property);
  if (!index) return Fail(hresult::kPropertyNotSupported);
  return current_[*index];
}

Status UserAccount::Put(TextView property, int32_t value) {
  const std::optional<size_t> index = IndexOf(property);
  if (!index) return hresult::kPropertyNotSupported;
  current_[*index] = *index == kExpiredProperty ? (value != 0 ? 1 : 0) : value;
  return kOk;
}

Status UserAccount::SetInfo() const {
  const auto flags = static_cast<UserFlags>(current_[kFlagsProperty]);
  const auto readFlags = static_cast<UserFlags>(read_[kFlagsProperty]);
  const UserFlags changed = flags ^ readFlags;
  Changes changes;
  if ((changed & ~kNotStored) != 0) {
    changes.push_back(Change::Replace(kStoredFlags, Value::OfInteger(static_cast<int32_t>(flags & ~kNotStored))));
  }
  if ((changed & readFlags & kLockedOut) != 0) changes.push_back(Change::Replace(u"lockoutTime", Value::OfInteger(0)));
  if ((changed & kCannotChangePassword) != 0) {
    SecurityDescriptor descriptor = descriptor_;
    EditDacl(descriptor, [&](Acl& dacl) { SetPasswordChangeDenied(dacl, (flags & kCannotChangePassword) != 0); });
    Result<Change> change = DescriptorChange(descriptor, kDaclPart);
    if (!change) return change.error();
    changes.push_back(std::move(*change));
  }
  const auto differs = [&](Property property) { return current_[property] != read_[property]; };
  if (differs(kExpiredProperty)) {
    // -1 is the directory's "now".
    changes.push_back(Change::Replace(kPasswordLastSet, Value::OfInteger(current_[kExpiredProperty] != 0 ? 0 : -1)));
  }
  if (differs(kPrimaryGroupProperty)) {
    changes.push_back(Change::Replace(kPrimaryGroup, Value::OfInteger(current_[kPrimaryGroupProperty])));
  }
  // The provider's number is unsigned, so -1 stores the largest limit.
  if (differs(kStorageProperty)) {
    changes.push_back(Change::Replace(kStorage, Value::OfInteger(static_cast<uint32_t>(current_[kStorageProperty]))));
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
