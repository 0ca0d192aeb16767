#pragma once

#include <cstdint>
#include <optional>

#include "core/report_base.h"

namespace vekt {

/// The reports on users. Each sends one row for every user below `container` that it selects.
class UserReports : public ReportBase {
 public:
  // Selected by a filter alone: user_filter_reports.cpp.
  void GetUsers(const Text& container, const Names& attributes, const Listener& listener);
  void GetEnabledAccounts(const Text& container, const Names& attributes, const Listener& listener);
  void GetDialInAccessAllowedUsers(const Text& container, const Names& attributes, const Listener& listener);
  void GetDialInAccessDeniedUsers(const Text& container, const Names& attributes, const Listener& listener);
  void GetUsersOfDomainUsersGroupOnly(const Text& container, const Names& attributes, const Listener& listener);
  void GetUsersWithFilter(const Text& container, const Names& attributes, const Listener& listener, const Text& filter);
  void GetUsersWithPhoto(const Text& container, const Names& attributes, const Text& filter, const Listener& listener);
  void GetUsersWithEmptyAttributes(const Text& container, const Text& filter, const Names& attributes,
                                   const Listener& listener);
  void GetManagerBasedUsers(const Text& container, const Text& manager, const Names& attributes,
                            const Listener& listener);
  void GetUnManagedUsers(const Text& container, const Names& attributes, const Listener& listener);
  void GetAllManagerUsers(const Text& container, const Names& attributes, const Listener& listener);
  void GetPwdNeverExpireUsers(const Text& container, const Names& attributes, const Listener& listener);
  void GetPwdNotRequiredUsers(const Text& container, const Names& attributes, const Listener& listener);
  void GetUsersWithScriptPath(const Text& container, const Names& attributes, const Listener& listener);
  void GetUsersWithoutScriptPath(const Text& container, const Names& attributes, const Listener& listener);
  void GetMustChangePwdUsers(const Text& container, const Names& attributes, const Listener& listener);
  void GetLyncEnabledUsers(const Text& container, const Names& attributes, const Listener& listener, bool enabled);
  void GetLogonRestrictionUsers(const Text& container, const Text& computer, const Names& attributes,
                                const Listener& listener);
  void GetAllPrinters(const Text& container, const Names& attributes, const Listener& listener);

  // Selected by a point in time: user_time_reports.cpp.
  void GetRecentlyModifiedUsers(const Text& container, const Names& attributes, const Listener& listener,
                                const Text& filter);
  void GetRecentlyCreatedUsers(const Text& container, const Names& attributes, const Listener& listener,
                               const Text& filter);
  void GetRecentlyDeletedUsers(const Text& filter, const Names& attributes, const Listener& listener);
  void GetRecentlyPwdChangedUsers(const Text& container, const Text& filter, const Names& attributes,
                                  const Listener& listener);
  void GetRecentlyPwdUnChangedUsers(const Text& container, const Text& filter, const Names& attributes,
                                    const Listener& listener);
  void GetRecentlyExpiredUsers(const Text& container, const Names& attributes, const Text& filter,
                               const Listener& listener);
  void GetSoonToExpireUserAccs(const Text& container, const Names& attributes, const Text& filter,
                               const Listener& listener);
  void GetSoonToPasswordExpireUsers(const Text& container, int64_t from, int64_t to, const Names& attributes,
                                    const Listener& listener);
  void GetPasswordExpiredUsers(const Text& container, int64_t time, const Names& attributes, const Listener& listener);
  void GetAccountExpiredUsers(const Text& container, const Names& attributes, const Listener& listener);
  void GetAccountNeverExpiredUsers(const Text& container, const Names& attributes, const Listener& listener);

  // Tested row by row, on requested attributes only: user_account_reports.cpp.
  void GetUsersWithMultiGroups(const Text& container, const Names& attributes, const Listener& listener);
  void GetDisabledAccounts(const Text& container, const Names& attributes, const Listener& listener);
  void GetSmartCardEnabledUsers(const Text& container, const Names& attributes, const Listener& listener);
  void GetLogonHourReports(const Text& container, const Names& attributes, const Listener& listener,
                           const ArrayList& criteria, int32_t mode);
  void GetLockedOutAccounts(const Text& container, const Names& attributes, const ArrayList& policies,
                            int64_t domainDuration, const Listener& listener);
  void GetCannotChangPwdUsers(const Text& container, const Names& attributes, const Listener& listener);

  // Judged by the password policy that applies to each user: user_password_reports.cpp.
  void GetSoonToPasswordExpireUsersForW2K8(const Text& container, const Names& attributes, const ArrayList& policies,
                                           int64_t domainAge, int64_t window, const Listener& listener);
  void GetPasswordExpiredUsersForW2K8(const Text& container, const Names& attributes, const ArrayList& policies,
                                      int64_t domainAge, const Listener& listener);
  void GetPwdNeverExpireUsersForW2K8(const Text& container, const Names& attributes, const Texts& neverExpiring,
                                     int32_t domainRule, const Listener& listener);
  int32_t GetSoonToPasswordExpireCountForW2K8(const Text& container, bool oneLevel, const ArrayList& policies,
                                              int64_t domainAge, int64_t window, const Text& filter);
  int32_t GetPasswordExpiredCountForW2K8(const Text& container, bool oneLevel, const ArrayList& policies,
                                         int64_t domainAge, const Text& filter);
  int32_t GetPwdNeverExpireCountForW2K8(const Text& container, bool oneLevel, const Texts& neverExpiring,
                                        int32_t domainRule);

  // Selected by their groups: user_group_reports.cpp.
  void GetGroupListBasedUsers(const Text& container, const Texts& groups, const Names& attributes,
                              const Text& directOnly, const Text& memberType, const Listener& listener);
  void GetGroupBasedUsers(const Text& container, const Text& group, const Names& attributes, const Text& directOnly,
                          const Text& memberType, const Listener& listener);
  void GetGroupBasedMembers(const Text& container, const Text& group, const Names& attributes,
                            const Listener& listener);
  void GetUsersNotInGroup(const Text& container, const Text& group, const Names& attributes, const Listener& listener);
  void GetGroupUsers(const std::optional<Texts>& sids, const Names& attributes, const Text& directOnly,
                     const Listener& listener);
  void GetUsersWithSecurityGroups(const Text& container, const Names& attributes, const Listener& listener);
  void GetUsersWithDistributionGroups(const Text& container, const Names& attributes, const Listener& listener);
  void GetUsersWithScopeBasedGroups(const Text& container, const Names& attributes, const Listener& listener,
                                    const Text& type, const Text& scope);

  // Read from a controller that Java names, as logon times do not replicate: user_controller_reports.cpp.
  void GetRecentlyBadLoginUsers(const Text& container, const Text& controller, const Text& filter,
                                const Names& attributes, const Listener& listener);
  void GetInActiveUsers(const Text& container, const Text& controller, const Text& filter, const Names& attributes,
                        const Listener& listener);
  void GetRecentlyLoggedOnUsers(const Text& container, const Text& controller, const Names& attributes,
                                const Text& filter, const Listener& listener);
  void GetSearchObjects(const Text& container, const Text& controller, const Text& filter, const Names& attributes,
                        const Listener& listener);
  void GetNeverLoggedInUsers(const Text& container, const Text& controller, const Names& attributes,
                             const Listener& listener);
  void GetUsersRealLastLogon(const Text& container, const Text& controller, const Texts& dns, const Names& attributes,
                             const Listener& listener);
  void GetOtherDomainObjects(const Text& container, const Text& controller, const Texts& dns, const Names& attributes,
                             const Listener& listener);

 private:
  static constexpr TextView kAllUsers = u"(&(objectCategory=person)(objectClass=user)(!(sAMAccountType=805306370)))";

  void RunAccountStatusReport(const ReportLines& lines, uint32_t mask, const Text& container, const Names& attributes,
                              const Listener& listener);
};

}  // namespace vekt
