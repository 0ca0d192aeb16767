// What the reports need to know of a trustee: whether it still exists, and whom it stands for.
#pragma once

#include <optional>
#include <unordered_set>
#include <vector>

#include "core/java/java_cache.h"
#include "core/session.h"

namespace vekt {

enum class TrusteeStatus {
  Resolved,
  /// It does not resolve, and is of the session's domain.
  Orphaned,
  /// It does not resolve, and is from elsewhere.
  Unresolved,
};

struct TrusteeKind {
  TrusteeStatus status = TrusteeStatus::Resolved;
  /// A group or an alias. A well-known group, such as Everyone, has none that can be listed.
  bool hasMembers = false;
};

/// Looks each SID up once in a call, however many trustees there are.
TrusteeKind LookupTrusteeName(const Session& session, const Sid& sid);

struct MemberLines {
  TextFormat cached;
  NumberFormat count;
};

/// The members of groups, kept in a cache that Java may hand from call to call in a report's options.
class GroupMembersCache {
 public:
  /// Takes the options' cache, or makes one.
  GroupMembersCache(const Session& session, Properties options);

  /// Through nested and primary groups too, so with repeats. None when the group cannot be read.
  std::vector<Sid> MembersOf(const Sid& group, const MemberLines& lines);
  /// Leaves the cache in the options.
  void Store() const;

 private:
  std::optional<ArrayList> FindMemberList(const Text& group, const MemberLines& lines);

  const Session& session_;
  Properties options_;
  JavaCache cache_;
  /// Not for Java's cache, since a later call may be able to read them.
  std::unordered_set<Text> unreadable_;
};

}  // namespace vekt
