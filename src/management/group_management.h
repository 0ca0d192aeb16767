#pragma once

#include <optional>

#include "management/user_management.h"

namespace vekt {

class GroupManagement : public UserManagement {
 public:
  // group_management.cpp. The attributes are part of a creation, so one that is refused creates nothing.
  Status AddGroup(const Text& container, const Text& name, const OptionalList& attributes, const OptionalList& groups);
  /// A dynamic distribution list.
  Status AddDLGroup(const Text& container, const Text& name, const OptionalList& attributes);

  /// A refused attribute write gives the server's extended error, which is positive.
  Status SearchAndModifyGroup(const Text& container, const Text& filter, const OptionalList& attributes,
                              const OptionalList& groups, bool clearGroups);
  Status SearchAndModifyGroupCSV(const Text& container, const Text& filter, const OptionalList& attributes,
                                 const OptionalList& groups, const Properties& options);

  /// `options` name the groups to leave and to join; `groups` counts only without them. A failed step ends the call.
  Status ModifyGroup(const Text& sid, const OptionalList& attributes, const OptionalList& groups,
                     const std::optional<Properties>& options);
  Status DeleteGroup(const Text& dn);

  // group_members.cpp. Each tries every group and member, warns of those that fail and gives the last outcome.
  Status ModifyGroupsWithUserDNList(const OptionalList& groupSids, const OptionalList& memberDns, bool remove);
  /// The directory makes a foreign security principal for a SID of another forest.
  Status AddCrossForestMembers(const Text& groupDn, const OptionalList& memberSids, bool remove);
  Status AddToCrossForestGroups(const Text& memberSid, const OptionalList& groupDns);
};

}  // namespace vekt
