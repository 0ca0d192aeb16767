// Who is in a group, and who is not, for the reports on users and computers. Everything is searched below `base`, and
// an account whose primary group it is counts as a member.
#pragma once

#include "core/java/listener.h"
#include "core/session.h"

namespace vekt {

/// Which members get a row. A foreign security principal always gets one, of its own form.
enum class MemberType { Users, All, Groups, None };

struct MemberSelection {
  /// From Java's texts, in any case: only "false" opens nested groups, and an unknown type is None.
  static MemberSelection Parse(TextView directOnly, TextView type);

  MemberType type = MemberType::All;
  bool directOnly = false;
};

/// Sends the members, those of a nested group right after that group. Members are told apart by the requested
/// attributes, so these must include `objectClass` and `distinguishedName`.
void GetMembersOfGroup(const Session& session, const DirectoryEntry& base, const Text& group, const Names& attributes,
                       const Listener& listener, const MemberSelection& selection);
/// The same for several groups, whose direct members come from one search.
void GetMembersOfGroupList(const Session& session, const DirectoryEntry& base, const Texts& groups,
                           const Names& attributes, const Listener& listener, const MemberSelection& selection);

inline void GetNestedMembersOfGroup(const Session& session, const DirectoryEntry& base, const Text& group,
                                    const Names& attributes, const Listener& listener, MemberType type) {
  GetMembersOfGroup(session, base, group, attributes, listener, {.type = type});
}

enum class AccountClass { User, Computer };

/// Sends the accounts that belong neither to the group nor to any group nested in it.
void GetObjectsNotInGroup(const Session& session, const DirectoryEntry& base, const Text& group, AccountClass type,
                          const Names& attributes, const Listener& listener);

/// The String under `key` in each Properties of the list; an empty text for one that lacks it.
Texts GetPropertyValuesFromList(const ArrayList& list, TextView key);

}  // namespace vekt
