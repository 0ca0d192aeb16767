#include "management/flag_writes.h"
#include "management/object_binds.h"
#include "management/user_management.h"
#include "platform/directory/object_security.h"
#include "platform/directory/user_flags.h"

namespace vekt {
namespace {

struct Check {
  TextNumberFormat bindFailed;
  PlainFormat checked;
  PlainFormat notChecked;

  bool Answer(bool isChecked) const {
    MgmtLog(kCourse, isChecked ? checked : notChecked);
    return isChecked;
  }
};

constexpr Check kMustChange{"Binding to %ws,Failed in CheckUserMustChangePassword,hr:%x",
                            "UserMustChangePassword is Checked", "UserMustChangePassword is Not Checked"};
constexpr Check kNeverExpires{"Binding to %ws,Failed in PasswordNeverExpires,hr:%x", "PasswordNeverExpires is Checked",
                              "PasswordNeverExpires is Not Checked"};
constexpr Check kCannotChange{"Binding to %ws ,Failed in CantChangePassword,hr:%x", "CantChangePassword is checked",
                              "CantChangePassword is Not checked"};

bool CheckAttribute(const Session& session, const Check& check, const Text& sid, const Text& attribute,
                    FunctionRef<bool(int64_t)> test) {
  const Text path = GetSidBindPath(session, sid);
  const Result<DirectoryEntry> user = session.Open(path, {attribute});
  if (!user) {
    MgmtLog(kCourse, check.bindFailed, path, user.error());
    return false;
  }
  const std::optional<int64_t> value = user->attributes().GetInteger(attribute);
  return check.Answer(value && test(*value));
}

std::optional<UserFlags> ReadWinNTFlags(const Session& session, const Text& accountName, TextNumberFormat bindFailed) {
  const Result<UserAccount> account = OpenWinNTUser(session, accountName);
  if (account) return account->flags();
  MgmtLog(kCourse, bindFailed, Format("WinNT://%ws/%ws,user", session.details().chosenDC, accountName),
          account.error());
  return std::nullopt;
}

}  // namespace

bool UserManagement::CheckUserMustChangePassword(const Text& sid) {
  return CheckAttribute(*this, kMustChange, sid, u"pwdLastSet", [](int64_t time) { return time == 0; });
}

bool UserManagement::PasswordNeverExpires(const Text& sid) {
  return CheckAttribute(*this, kNeverExpires, sid, u"userAccountControl",
                        [](int64_t flags) { return (flags & user_flag::kPasswordNeverExpires) != 0; });
}

bool UserManagement::CantChangePassword(const Text& accountName) {
  const std::optional<UserFlags> flags = ReadWinNTFlags(*this, accountName, kCannotChange.bindFailed);
  return flags && kCannotChange.Answer((*flags & user_flag::kCannotChangePassword) != 0);
}

int32_t UserManagement::GetUserFlags(const Text& accountName) {
  return static_cast<int32_t>(
      ReadWinNTFlags(*this, accountName, "Binding to %ws ,Failed in finding Password Expiry, hr:%x").value_or(0));
}

bool UserManagement::GetUserCantChangePwd(const Text& dn) {
  const Result<DirectoryEntry> user = OpenDN(dn);
  if (!user) return false;
  const Result<SecurityDescriptor> descriptor = ReadDescriptor(*user, kDaclPart);
  return descriptor && descriptor->dacl && DeniesPasswordChange(*descriptor->dacl);
}

}  // namespace vekt
