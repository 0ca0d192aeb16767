#pragma once

#include "core/java/listener.h"
#include "core/session.h"

namespace vekt {

/// The reports that open every member of a group, and tell by which path they came to it. Only members of the given
/// `classes` get a row. `criteria` is what MemberCriteria reads, and `domains` what OpenInOtherDomain does.
class DetailedGroupReports : public HandlerBase {
 public:
  // detailed_members.cpp
  void GetAdvGrpMembers(const Text& group, const Names& attributes, const Texts& classes, const Properties& criteria,
                        const std::optional<Properties>& domains, bool directOnly, const Listener& listener);
  void GetAdvGrpMembersByDC(const Text& group, const std::optional<Text>& controller, bool otherDomainRows,
                            const Names& attributes, const Texts& classes, const Properties& criteria,
                            const std::optional<Properties>& domains, bool directOnly, const Listener& listener);
  /// Reports the objects behind foreign security principals, and the members of those that are groups.
  void GetAdvGrpMembersCrossForest(const Texts& sids, const std::optional<Text>& controller, bool otherDomainRows,
                                   const Names& attributes, const Texts& classes, const Properties& criteria,
                                   const std::optional<Properties>& domains, bool directOnly, const Listener& listener);

  // dynamic_list_members.cpp
  void GetQueryDLMembers(const Text& list, const Names& attributes, const Texts& classes, const Properties& criteria,
                         bool directOnly, const Listener& listener);
  void GetQueryDLMembersByDC(const Text& list, const std::optional<Text>& controller, bool otherDomainRows,
                             const Names& attributes, const Texts& classes, const Properties& criteria, bool directOnly,
                             const Listener& listener);

  // migration_members.cpp
  void GetBulkMigNestedMembers(const Texts& groups, const Names& attributes, const Texts& classes,
                               const Listener& listener);
  /// Reports each user's own groups, and all their members but the listed users.
  void GetUserMemberOfAssociation(const Texts& users, const Names& attributes, const Texts& classes,
                                  const Listener& listener);
};

}  // namespace vekt
