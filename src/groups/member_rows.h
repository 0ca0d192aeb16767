// The rows of the reports that open each member, where other reports search for them.
#pragma once

#include "core/java/listener.h"
#include "core/row_builder.h"
#include "core/session.h"
#include "groups/member_criteria.h"

namespace vekt {

/// How a walk came to a member. What is left empty is left out of the row.
struct MemberOrigin {
  /// The names of the groups from the top one down to the one that lists the member.
  const Texts* hierarchy = nullptr;
  std::optional<Text> viaGroup;
  std::optional<Text> rootSid;

  void AddTo(const Properties& row) const;
};

class MemberRows {
 public:
  /// `walkAttributes` are what the caller itself wants to know of each member.
  MemberRows(const Session& session, Names attributes, Texts classes, MemberCriteria criteria,
             const Names& walkAttributes = {});
  /// For a report that asks only for GetMemberProperties, and resolves values by its own policy.
  MemberRows(const Session& session, Names attributes, const RowPolicy& policy);

  /// Open a member with these, and testing and reporting it costs no further request.
  const Names& wanted() const { return wanted_; }

  bool IsRequestedObjectClass(const DirectoryEntry& member) const;
  /// The requested attributes, under the directory's spelling.
  Properties GetMemberProperties(const DirectoryEntry& member) const;
  /// Sends the member's row, unless its class was not requested or the criteria exclude it.
  void CheckFilterAndAddRows(const DirectoryEntry& member, const MemberOrigin& origin, const Listener& listener) const;

 private:
  Properties ToProperties(const Row& member) const;
  void AddPrimaryGroup(const Row& member, const Properties& row) const;
  void AddPrimaryMembers(const Row& member, const Properties& row) const;
  bool IsRequested(TextView attribute) const { return ContainsIgnoreCase(attributes_, attribute); }

  const Session& session_;
  Names attributes_;
  Texts classes_;
  MemberCriteria criteria_;
  Names wanted_;
  const RowPolicy* policy_;
};

}  // namespace vekt
