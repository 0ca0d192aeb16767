#include "core/row_loop.h"
#include "platform/directory/user_flags.h"
#include "platform/system.h"
#include "reports/account_times.h"
#include "reports/missing_column.h"
#include "reports/resultant_policy.h"
#include "reports/user_reports.h"

namespace vekt {
namespace {

constexpr char16_t kPasswordSetAt[] = u"pwdLastSet";
constexpr char16_t kAccountFlags[] = u"userAccountControl";

constexpr TextView kUsersWithAgingPassword =
    u"(&(objectCategory=person)(objectClass=user)(!(sAMAccountType=805306370))(!userAccountControl:1.2.840.113556.1.4.803:=65536)(!(pwdLastSet=0)))";

constexpr NumberFormat kSoonBrokenOff = "herror in GetSoonToPasswordExpireUsersForW2K8 of getnextrow %0x";
constexpr NumberFormat kExpiredBrokenOff = "herror in GetPasswordExpiredUsersForW2K8 of getnextrow %0x";
constexpr NumberFormat kNeverBrokenOff = "herror in GetPwdNeverExpireUsersForW2K8 of getnextrow %0x";
constexpr NumberFormat kTotalLine = "Total ObjectCount:%d";
constexpr NumberFormat kNowLine = "CurrentTime is = %I64i";
constexpr NumberFormat kSetAtLine = "pwdLastSet: %I64i";

/// Selects the passwords that expire within the window or, without one, those that have expired.
struct ExpiryTest {
  PolicyDurations ages;
  std::optional<int64_t> window;
  NumberFormat setAtLine;
  FileTime now = Now();

  bool operator()(const Row& user) const {
    const std::optional<int64_t> setAt = LogIfMissing(
        user.GetInteger(kPasswordSetAt), "Error in getting the User Attribute -pwdLastSet- and the error code is %x ");
    if (!setAt) return false;
    Log(kDetail, setAtLine, *setAt);
    const std::optional<int64_t> age = ages.For(user);
    if (!age) return false;
    return window ? ExpiresSoon({*setAt}, *age, now, *window) : HasPasswordExpired({*setAt}, *age, now);
  }
};

PolicyDurations MaximumAges(const ArrayList& policies, int64_t domainAge) {
  return PolicyDurations::Read(policies, u"MAX_PWD_AGE", domainAge);
}

/// The test of the report on passwords that never expire. Unlike the count, it leaves out a user under the domain's
/// policy who must change the password at the next logon.
class NeverExpiresTest {
 public:
  NeverExpiresTest(const Texts& policies, int32_t domainRule)
      : policies_(policies), ages_(PolicyDurations::Unending(policies, domainRule)) {}

  bool operator()(const Row& user) const {
    if (const std::optional<Text> dn = user.GetText(u"distinguishedName")) {
      Log(kDetail, "Getting the Properties for the DN : %ws ", *dn);
    }
    const std::optional<int64_t> flags =
        LogIfMissing(user.GetInteger(kAccountFlags),
                     "Error in getting the User Attribute -userAccountControl- and the error code is %x ");
    if (!flags) return false;
    if ((*flags & user_flag::kPasswordNeverExpires) != 0) {
      Log(kDetail, "PWD NEVER EXPIRE FLAG SET TO TRUE");
      return true;
    }

    Log(kDetail, "PWD NEVER EXPIRE FLAG SET TO FALSE");
    const bool matches = MatchesByPolicy(user);
    if (!matches) Log(kDetail, "USER NOT MATCHED");
    return matches;
  }

 private:
  bool MatchesByPolicy(const Row& user) const {
    const bool isUnending = ages_.For(user) == kForever;
    if (const std::optional<Text> policy = user.GetText(kResultantPolicy)) {
      Log(kDetail, "resultantPSO: %ws", *policy);
      for (const Text& listed : policies_) {
        if (EqualsIgnoreCase(listed, *policy)) Log(kDetail, "resultantPSO matched with: %ws", listed);
      }
      return isUnending;
    }

    const std::optional<int64_t> setAt = user.GetInteger(kPasswordSetAt);
    if (setAt) Log(kDetail, kSetAtLine, *setAt);
    if (!isUnending || setAt == 0) return false;
    Log(kDetail, "resultantPSO not set but domMaxPwdAge is NEVER");
    return true;
  }

  const Texts& policies_;
  PolicyDurations ages_;
};

struct UserCount {
  TextView filter;
  /// What the test reads beside the resultant policy.
  TextView attribute;
  NumberFormat brokenOff;
};

/// 0, and an error entry, when the container cannot be opened.
int32_t CountUsers(const Session& session, const UserCount& what, TextView container, bool oneLevel,
                   FunctionRef<bool(const Row&)> test) {
  const std::optional<DirectoryEntry> base = BindSearchBase(session, container, {});
  if (!base) return 0;

  int32_t count = 0;
  Search users = base->Find(what.filter, {Text(what.attribute), kResultantPolicy},
                            {.scope = oneLevel ? Scope::OneLevel : Scope::Subtree});
  const SearchEnd end = ForEachRow(std::move(users), [&](const Row& user) {
    if (test(user)) ++count;
  });
  end.LogIfBrokenOff(what.brokenOff);
  return count;
}

}  // namespace

void UserReports::GetSoonToPasswordExpireUsersForW2K8(const Text& container, const Names& attributes,
                                                      const ArrayList& policies, int64_t domainAge, int64_t window,
                                                      const Listener& listener) {
  const ExpiryTest test{.ages = MaximumAges(policies, domainAge), .window = window, .setAtLine = kSetAtLine};
  const RowLoop loop{.filter = kUsersWithAgingPassword, .brokenOff = kSoonBrokenOff, .total = kTotalLine};
  const ReportLines lines{"Getting SoonToPwdExpireUsersForW2K8 Starts", "Getting SoonToPwdExpireUsersForW2K8 Finished"};
  RunReport(lines, container, [&](const DirectoryEntry& base) {
    Log(kCourse, "Get SoonToPwdExpireUsersForW2K8 QueryValues");
    Log(kCourse, kNowLine, test.now.ticks);
    Log(kCourse, "ReportTime is = %I64i", window);
    RunRowLoop(*this, base, loop, attributes, listener, test);
  });
}

void UserReports::GetPasswordExpiredUsersForW2K8(const Text& container, const Names& attributes,
                                                 const ArrayList& policies, int64_t domainAge,
                                                 const Listener& listener) {
  const ExpiryTest test{.ages = MaximumAges(policies, domainAge)};
  const RowLoop loop{.filter = kUsersWithAgingPassword, .brokenOff = kExpiredBrokenOff, .total = kTotalLine};
  const ReportLines lines{"Getting PwdExpiredUsersForW2K8 Starts", "Getting PwdExpireUsersForW2K8 Finished"};
  RunReport(lines, container, [&](const DirectoryEntry& base) {
    Log(kCourse, "GetPwdExpiredUsersForW2K8 QueryValues");
    Log(kCourse, kNowLine, test.now.ticks);
    RunRowLoop(*this, base, loop, attributes, listener, test);
  });
}

void UserReports::GetPwdNeverExpireUsersForW2K8(const Text& container, const Names& attributes,
                                                const Texts& neverExpiring, int32_t domainRule,
                                                const Listener& listener) {
  const RowLoop loop{.filter = kAllUsers,
                     .brokenOff = kNeverBrokenOff,
                     .total = kTotalLine,
                     .rowSent = "USER MATCHED",
                     .rowDone = "Finished Getting the Properties"};
  const ReportLines lines{"Getting PwdNeverExpireUsersForW2K8 Starts", "Getting PwdNeverExpireUsersForW2K8 Finished"};
  RunReport(lines, container, [&](const DirectoryEntry& base) {
    Log(kCourse, "GetPwdNeverExpireUsersForW2K8 QueryValues");
    RunRowLoop(*this, base, loop, attributes, listener, NeverExpiresTest(neverExpiring, domainRule));
  });
}

int32_t UserReports::GetSoonToPasswordExpireCountForW2K8(const Text& container, bool oneLevel,
                                                         const ArrayList& policies, int64_t domainAge, int64_t window,
                                                         const Text& filter) {
  return CountUsers(*this, {.filter = filter, .attribute = kPasswordSetAt, .brokenOff = kSoonBrokenOff}, container,
                    oneLevel, ExpiryTest{.ages = MaximumAges(policies, domainAge), .window = window});
}

int32_t UserReports::GetPasswordExpiredCountForW2K8(const Text& container, bool oneLevel, const ArrayList& policies,
                                                    int64_t domainAge, const Text& filter) {
  return CountUsers(*this, {.filter = filter, .attribute = kPasswordSetAt, .brokenOff = kExpiredBrokenOff}, container,
                    oneLevel, ExpiryTest{.ages = MaximumAges(policies, domainAge)});
}

int32_t UserReports::GetPwdNeverExpireCountForW2K8(const Text& container, bool oneLevel, const Texts& neverExpiring,
                                                   int32_t domainRule) {
  const PolicyDurations ages = PolicyDurations::Unending(neverExpiring, domainRule);
  const UserCount what{.filter = kAllUsers, .attribute = kAccountFlags, .brokenOff = kNeverBrokenOff};
  return CountUsers(*this, what, container, oneLevel, [&](const Row& user) {
    const std::optional<int64_t> flags = user.GetInteger(kAccountFlags);
    return flags && ((*flags & user_flag::kPasswordNeverExpires) != 0 || ages.For(user) == kForever);
  });
}

}  // namespace vekt
