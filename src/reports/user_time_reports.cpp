#include "core/deleted_report.h"
#include "platform/system.h"
#include "reports/account_times.h"
#include "reports/user_reports.h"

namespace vekt {

void UserReports::GetRecentlyModifiedUsers(const Text& container, const Names& attributes, const Listener& listener,
                                           const Text& filter) {
  RunEngineReport(
      {.start = "Getting RecentlyModifiedUsers starts", .end = "GetRecentlyModifiedUsers Finished", .filter = filter},
      container, attributes, listener);
}

void UserReports::GetRecentlyCreatedUsers(const Text& container, const Names& attributes, const Listener& listener,
                                          const Text& filter) {
  RunEngineReport(
      {.start = "Getting RecentlyCreatedUsers starts", .end = " GetRecentlyCreatedUsers Finished", .filter = filter},
      container, attributes, listener);
}

void UserReports::GetRecentlyDeletedUsers(const Text& filter, const Names& attributes, const Listener& listener) {
  RunDeletedReport(*this,
                   {.start = "Getting RecentlyDeletedUsers Starts",
                    .end = "Getting RecentlyDeletedUsers Finished",
                    .objectClass = u"user"},
                   filter, attributes, listener);
}

void UserReports::GetRecentlyPwdChangedUsers(const Text& container, const Text& filter, const Names& attributes,
                                             const Listener& listener) {
  RunEngineReport({.start = "Getting RecentlyPwdChangedUsers starts",
                   .end = "Getting RecentlyPwdChangedUsers Finished",
                   .filter = filter},
                  container, attributes, listener);
}

void UserReports::GetRecentlyPwdUnChangedUsers(const Text& container, const Text& filter, const Names& attributes,
                                               const Listener& listener) {
  RunEngineReport({.start = "Getting RecentlyPwdUnChangedUsers starts",
                   .end = "Getting RecentlyPwdUnChangedUsers Finished",
                   .filter = filter},
                  container, attributes, listener);
}

void UserReports::GetRecentlyExpiredUsers(const Text& container, const Names& attributes, const Text& filter,
                                          const Listener& listener) {
  RunEngineReport({.start = "Getting RecentlyAccountExpiredUsers starts",
                   .end = "Getting RecentlyAccountExpiredUsers Finished",
                   .filter = filter},
                  container, attributes, listener);
}

void UserReports::GetSoonToExpireUserAccs(const Text& container, const Names& attributes, const Text& filter,
                                          const Listener& listener) {
  RunEngineReport(
      {.start = "Getting SoonToExpireUserAccs starts", .end = "GetSoonToExpireUserAccs Finished", .filter = filter},
      container, attributes, listener);
}

void UserReports::GetSoonToPasswordExpireUsers(const Text& container, int64_t from, int64_t to, const Names& attributes,
                                               const Listener& listener) {
  const Text filter = Format(
      "(&(objectCategory=person)(objectClass=user)(!(sAMAccountType=805306370))(!userAccountControl:1.2.840.113556.1.4.803:=65536)(!(pwdLastSet<=%s))(pwdLastSet<=%s))",
      ReportTime(from), ReportTime(to));
  RunEngineReport({.start = "Getting SoonToPasswordExpiredUsers starts",
                   .end = "Getting SoonTopasswordExpiredusers Finished",
                   .filter = filter},
                  container, attributes, listener);
}

void UserReports::GetPasswordExpiredUsers(const Text& container, int64_t time, const Names& attributes,
                                          const Listener& listener) {
  const Text filter = Format(
      "(&(objectCategory=person)(objectClass=user)(!(sAMAccountType=805306370))(!userAccountControl:1.2.840.113556.1.4.803:=65536)(!(pwdLastSet=0))(pwdLastSet<=%s))",
      ReportTime(time));
  RunEngineReport({.start = "Getting PasswordExpiredUsers starts",
                   .end = "Getting passwordExpiredusers Finished",
                   .filter = filter},
                  container, attributes, listener);
}

void UserReports::GetAccountExpiredUsers(const Text& container, const Names& attributes, const Listener& listener) {
  const Text filter = Format(
      "(&(objectCategory=person)(objectClass=user)(!(sAMAccountType=805306370))(!(accountExpires=0))(!(accountExpires=9223372036854775807))(accountExpires<=%s))",
      ToDecimal(Now().ticks));
  RunEngineReport(
      {.start = "Getting AccountExpiredUsers Starts", .end = "Getting AccountExpiredUsers Finished", .filter = filter},
      container, attributes, listener);
}

void UserReports::GetAccountNeverExpiredUsers(const Text& container, const Names& attributes,
                                              const Listener& listener) {
  RunEngineReport(
      {.start = "Getting AccountNeverExpiredUsers Starts",
       .end = "Getting AccountNeverExpiredUsers Finished",
       .filter =
           u"(&(objectCategory=person)(objectClass=user)(!(sAMAccountType=805306370))(|(accountExpires=0)(accountExpires=9223372036854775807)))"},
      container, attributes, listener);
}

}  // namespace vekt
