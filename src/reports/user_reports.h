#pragma once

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
};

}  // namespace vekt
