#pragma once

#include "core/report_base.h"
#include "core/row_builder.h"

namespace vekt {

/// The rows of the group reports that run a loop of their own.
inline constexpr RowPolicy kGroupRows{.resolved = kMembershipAttributes,
                                      .primaryMembers = true,
                                      .lines = {.rangedMember = "This is group with more members\n",
                                                .thousandMembersLevel = kCourse,
                                                .otherMemberRange = "GetColumn hr3 with MembrRge2 %ws  is %x\n",
                                                .fillingPrimaryMembers = "Filling Primary Group Users.",
                                                .filledPrimaryMembers = "Returned from filling Primary Group Users."}};

/// The reports on groups. A large group's "member" holds the first range of its values, or with `allMembers` all.
class GroupReports : public ReportBase {
 public:
  // Selected by a filter alone: group_filter_reports.cpp.
  void GetAllGroups(const Text& container, const Names& attributes, bool allMembers, const Listener& listener);
  void GetManagedGroups(const Text& container, const Names& attributes, const Listener& listener);
  void GetUnManagedGroups(const Text& container, const Names& attributes, const Listener& listener);
  void GetRecentlyCreatedGroups(const Text& container, const Names& attributes, const Listener& listener,
                                const Text& filter);
  void GetRecentlyModifiedGroups(const Text& container, const Names& attributes, const Listener& listener,
                                 const Text& filter);
  void GetRecentlyDeletedGroups(const Text& filter, const Names& attributes, const Listener& listener);

  // Decided row by row, on an attribute that Java has to request: group_computed_reports.cpp.
  /// Needs `distinguishedName`.
  void GetEmptyGroups(const Text& container, const Names& attributes, const Listener& listener);
  /// These three need `groupType`.
  void GetSecurityGroups(const Text& container, const Names& attributes, bool allMembers, const Listener& listener);
  void GetDistributionGroups(const Text& container, const Names& attributes, bool allMembers, const Listener& listener);
  void GetScopeBasedGroups(const Text& container, const Names& attributes, const Listener& listener, const Text& type,
                           const Text& scope);

  // Returned as a list, or nothing when the search base cannot be opened: group_lists.cpp.
  /// Every group of the domain, sorted by name.
  std::optional<ArrayList> GetGroups(const Names& attributes);
  /// The `count` groups with the most members, the biggest first. Needs `member`, which the rows do not carry.
  std::optional<ArrayList> GetTopBigGroups(const Text& container, int32_t count, const Names& attributes,
                                           const Listener& listener);

  // containing_groups.cpp
  /// The groups that contain `object`, its primary group, and unless `directOnly` all the groups above those.
  void GetNestedgroups(const Text& container, const Names& attributes, const Listener& listener, const Text& object,
                       bool directOnly);

 private:
  struct TypeReport;
  void RunTypeReport(const TypeReport& report, const Text& container, const Names& attributes,
                     const Listener& listener);
};

}  // namespace vekt
