#include <algorithm>

#include "core/controller_clock.h"
#include "core/password_change.h"
#include "core/row_loop.h"
#include "platform/directory/user_flags.h"
#include "reports/account_times.h"
#include "reports/missing_column.h"
#include "reports/resultant_policy.h"
#include "reports/user_reports.h"

namespace vekt {
namespace {

constexpr TextFormat kQueryingLine = "Querying The  Values with filter:%ws ";

bool IsInSeveralGroups(const Row& user) {
  const Attribute* groups = LogIfMissing(
      user.Find(u"memberOf"),
      "Error in getting the User Attribute -memberOf- while getting the users with multi groups and the error code is %x ");
  return groups != nullptr && (groups->values.size() > 1 || groups->IsPartial());
}

/// One hour of the week, by its place in `logonHours`.
struct LogonHour {
  int32_t byte;
  int32_t bit;

  /// An hour outside the value is never allowed.
  bool IsAllowedBy(ByteView hours) const {
    if (byte < 0 || static_cast<size_t>(byte) >= hours.size() || bit < 0 || bit > 7) return false;
    return (hours[byte] & (1 << bit)) != 0;
  }
};

std::vector<LogonHour> ReadLogonHours(const ArrayList& criteria) {
  std::vector<LogonHour> hours;
  for (size_t index = 0, size = criteria.Size(); index < size; ++index) {
    const auto criterion = criteria.Get<Properties>(index);
    hours.push_back({.byte = criterion.Get<int32_t>(u"dayByte"), .bit = criterion.Get<int32_t>(u"timeBit")});
  }
  return hours;
}

/// Mode 1 wants all the hours allowed, any other all denied. Only mode 0 leaves out a user without restrictions.
bool MatchesLogonHours(const Row& user, const std::vector<LogonHour>& hours, int32_t mode) {
  const std::optional<ByteView> allowed = user.GetBytes(u"logonHours");
  if (!allowed) return mode != 0;
  return std::ranges::all_of(hours, [&](const LogonHour& hour) { return hour.IsAllowedBy(*allowed) == (mode == 1); });
}

struct LockoutTest {
  PolicyDurations durations;
  int64_t domainDuration;
  FileTime now;

  bool operator()(const Row& user) const {
    constexpr uint32_t kNoTime = 0xFFFFFFFF;
    const std::optional<int64_t> time = LogIfMissing(
        user.GetInteger(u"lockoutTime"),
        "Error in getting the User Attributes -lockoutTime- while getting LockedOutAccountsQueryValues and the error code is %x ");
    if (!time) return false;
    Log(kDetail, "LockOutTime is = %I64i", *time);
    if (static_cast<uint32_t>(*time) == kNoTime) return false;

    const std::optional<int64_t> duration = durations.For(user);
    const bool isLocked = duration && IsLockoutCurrent({*time}, *duration, now);
    if (const std::optional<Text> policy = user.GetText(kResultantPolicy)) {
      Log(kDetail, "resultantPSO: %ws", *policy);
      if (!duration) return false;
      Log(kDetail, "lockDurTime: %I64i", *duration);
      Log(kDetail, "LockOutTime: %I64i", *time);
      if (isLocked) Log(kDetail, "LockOutTime+lockDurTime matched for lockedout");
    } else {
      Log(kDetail, "resultantPSO not set -- (LockOutTime + Domian LockOutDuration) is = %I64i",
          After({*time}, domainDuration).ticks);
      if (isLocked) Log(kDetail, "domlockout dura matched for lockout");
    }
    return isLocked;
  }
};

}  // namespace

void UserReports::GetUsersWithMultiGroups(const Text& container, const Names& attributes, const Listener& listener) {
  const RowLoop loop{.filter = u"(&(objectCategory=person)(objectClass=user)(!(sAMAccountType=805306370))(memberOf=*))",
                     .brokenOff = "herror in GetUsersWithMultiGroupQueryValues of getnextrow %0x",
                     .total = "Total ObjectCount %d"};
  const ReportLines lines{"Getting UsersWithMultiGrps Starts", "Getting UsersWithMultiGrps Finished"};
  RunReport(lines, container, [&](const DirectoryEntry& base) {
    Log(kCourse, kQueryingLine, loop.filter);
    RunRowLoop(*this, base, loop, attributes, listener, [](const Row& user) { return IsInSeveralGroups(user); });
  });
}

void UserReports::RunAccountStatusReport(const ReportLines& lines, uint32_t mask, const Text& container,
                                         const Names& attributes, const Listener& listener) {
  const RowLoop loop{.filter = kAllUsers,
                     .brokenOff = "herror in GetAccountStatusBasedQueryValues of getnextrow %0x",
                     .total = "Total ObjectCount:%d"};
  RunReport(lines, container, [&](const DirectoryEntry& base) {
    Log(kCourse, "Getting AccountStatus QueryValues");
    RunRowLoop(*this, base, loop, attributes, listener, [&](const Row& user) {
      const std::optional<int64_t> flags = LogIfMissing(
          user.GetInteger(u"userAccountControl"),
          "Error in getting the User Attributes while account status based users and the error code is %x ");
      return flags && (*flags & mask) != 0;
    });
  });
}

void UserReports::GetDisabledAccounts(const Text& container, const Names& attributes, const Listener& listener) {
  RunAccountStatusReport({"Getting DisabledAccounts starts", "Getting DisabledAccounts Finished"}, user_flag::kDisabled,
                         container, attributes, listener);
}

void UserReports::GetSmartCardEnabledUsers(const Text& container, const Names& attributes, const Listener& listener) {
  RunAccountStatusReport({"Getting GetSmartCardEnabledUsers starts", "Getting GetSmartCardEnabledUsers Finished"},
                         user_flag::kSmartCardRequired, container, attributes, listener);
}

void UserReports::GetLogonHourReports(const Text& container, const Names& attributes, const Listener& listener,
                                      const ArrayList& criteria, int32_t mode) {
  const std::vector<LogonHour> hours = ReadLogonHours(criteria);
  const RowLoop loop{.filter = kAllUsers,
                     .brokenOff = "herror in GetLogonHourQueryValues of getnextrow %0x",
                     .total = "Total ObjectCount:%d"};
  const ReportLines lines{"Getting LogonHourBased Reports starts", "Getting LogonHourBased Reports Finished"};
  RunReport(lines, container, [&](const DirectoryEntry& base) {
    Log(kCourse, "Getting LogonHourQueryValues");
    Log(kCourse, " LOGON VAL : %d \n", mode);
    RunRowLoop(*this, base, loop, attributes, listener,
               [&](const Row& user) { return MatchesLogonHours(user, hours, mode); });
  });
}

void UserReports::GetLockedOutAccounts(const Text& container, const Names& attributes, const ArrayList& policies,
                                       int64_t domainDuration, const Listener& listener) {
  const PolicyDurations durations = PolicyDurations::Read(policies, u"LOCK_OUT_DURATION", domainDuration);
  const RowLoop loop{
      .filter =
          u"(&(objectCategory=person)(objectClass=user)(!(sAMAccountType=805306370))(lockoutTime=*)(!(lockoutTime=0)))",
      .brokenOff = "herror in GetLockedOutAccountsQueryValues of getnextrow %0x",
      .total = "Total ObjectCount:%d",
      .rowSent = "USER MATCHED"};
  const ReportLines lines{"Getting LockedOutAccounts Starts", "Getting LockedOutAccounts Finished"};
  RunReport(lines, container, [&](const DirectoryEntry& base) {
    Log(kCourse, "Getting LockedOutAccounts QueryValues with filter %ws", loop.filter);
    const FileTime now = ControllerTime(*this, "Converting DC TIME_OF_DAY_INFO to SYSTEMTIME");
    Log(kCourse, "CurrentTime is = %I64i", now.ticks);
    Log(kCourse, "Domian LockOutDuration is = %I64i", domainDuration);
    RunRowLoop(*this, base, loop, attributes, listener, LockoutTest{durations, domainDuration, now});
  });
}

void UserReports::GetCannotChangPwdUsers(const Text& container, const Names& attributes, const Listener& listener) {
  const RowLoop loop{.filter = kAllUsers,
                     .brokenOff = "herror in GetCannotChangPwdUsersQueryValues of getnextrow %0x",
                     .total = "Total ObjectCount %d"};
  const ReportLines lines{"Getting CannotChangPwdUsers starts", "Getting CannotChangPwdUsers Finished", {}};
  RunReport(lines, container, [&](const DirectoryEntry& base) {
    Log(kCourse, kQueryingLine, loop.filter);
    RunRowLoop(*this, base, loop, attributes, listener, [&](const Row& user) {
      const std::optional<Text> account = LogIfMissing(
          user.GetText(u"sAMAccountName"),
          "Error in getting the User Attribute -sAMAccountName- while getting the users with cannot change pwd and the error code is %x ");
      return account && CantChangePassword(*this, *account).value_or(false);
    });
  });
}

}  // namespace vekt
