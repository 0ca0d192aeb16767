// A domain user as the WinNT provider shows it: `userFlags` is `userAccountControl`, together with three states
// that the directory keeps elsewhere, and the other integer properties are attributes of the user.
#pragma once

#include <array>
#include <cstdint>

#include "base/acl.h"
#include "platform/directory/directory.h"

namespace vekt {

using UserFlags = uint32_t;

namespace user_flag {
/// Always set, and stored nowhere.
inline constexpr UserFlags kScript = 0x1;
inline constexpr UserFlags kDisabled = 0x2;
/// Computed by the controller. Clearing it unlocks the account; it cannot be set.
inline constexpr UserFlags kLockedOut = 0x10;
inline constexpr UserFlags kPasswordNotRequired = 0x20;
/// Two deny entries in the DACL.
inline constexpr UserFlags kCannotChangePassword = 0x40;
inline constexpr UserFlags kWorkstationTrustAccount = 0x1000;
inline constexpr UserFlags kServerTrustAccount = 0x2000;
inline constexpr UserFlags kPasswordNeverExpires = 0x10000;
inline constexpr UserFlags kSmartCardRequired = 0x40000;
inline constexpr UserFlags kTrustedForDelegation = 0x80000;
/// Computed by the controller, and ignored on writing.
inline constexpr UserFlags kPasswordExpired = 0x800000;
}  // namespace user_flag

/// The user of exactly this account name, or hresult::kUserNotFound. Of its descriptor only the DACL is read.
Result<Row> FindUserByAccountName(const DirectoryEntry& domain, TextView accountName, const Names& attributes);

/// One reading of a user's integer properties as the WinNT provider shows them, with the provider's property cache:
/// `Put` changes only this reading, and `SetInfo` writes what differs from what was read.
class UserAccount {
 public:
  /// What binding "WinNT://controller/accountName,user" does, in one request. `domain` is the domain's own object.
  /// Fails with hresult::kUserNotFound, or with hresult::kAccessDenied when the flags or the DACL may not be read.
  static Result<UserAccount> Find(const DirectoryEntry& domain, TextView accountName);

  /// `userFlags` as they were read.
  UserFlags flags() const { return static_cast<UserFlags>(read_[0]); }

  /// "userFlags", "PasswordExpired", "PrimaryGroupID" or "MaxStorage", in any case; any other name fails with
  /// hresult::kPropertyNotSupported.
  Result<int32_t> Get(TextView property) const;
  Status Put(TextView property, int32_t value);
  /// Writes what differs from the reading, all or nothing.
  Status SetInfo() const;

 private:
  using Values = std::array<int32_t, 4>;

  UserAccount(DirectoryEntry domain, const Row& user, SecurityDescriptor descriptor);

  DirectoryEntry domain_;
  Text dn_;
  SecurityDescriptor descriptor_;
  Values read_;
  Values current_;
};

/// The extended right "User-Change-Password".
Guid ChangePasswordRight();
/// Whether that right is denied to Everyone and to SELF.
bool DeniesPasswordChange(const Acl& dacl);
/// Replaces the object's own entries for that right and these two trustees by two that deny it, or by two that allow
/// it.
void SetPasswordChangeDenied(Acl& dacl, bool denied);

}  // namespace vekt
