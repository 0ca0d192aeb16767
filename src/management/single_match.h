// Finds the one object that Java names by a filter. Java passes whole filters and DNs, so neither is escaped.
#pragma once

#include <expected>

#include "core/session.h"
#include "management/object_binds.h"

namespace vekt {

/// The attribute by which a match is bound, so that a rename in between cannot send the change elsewhere.
enum class MatchKey { Sid, Guid };

struct Match {
  Text path;
  /// "distinguishedName" and the key; with a SID also "samAccountName".
  Row row;
};

struct Mismatch {
  bool several = false;
  /// Why the search failed. It is success when the search ran and found no object, or several.
  Status status;
};

/// A search that broke off has no match, whatever it had found until then.
std::expected<Match, Mismatch> FindSingleMatch(const Session& session, const DirectoryEntry& container, TextView filter,
                                               MatchKey key);

/// What searching for users, contacts, groups, computers and organizational units differs in.
struct ObjectKind {
  MatchKey key = MatchKey::Guid;
  ContainerAccess container;
  TextView noMatchKey;
  TextView severalMatchesKey;
  NumberFormat mismatchLine;
};

/// Makes the kind's "SEVERE" entry under the filter.
void ReportMismatch(const Session& session, const ObjectKind& kind, TextView filter, const Mismatch& mismatch);

/// Gives the result of `modify` for the one match. Anything else is reported; no match, or several, is still success.
Status SearchAndModify(const Session& session, const ObjectKind& kind, TextView container, TextView filter,
                       FunctionRef<Status(const Match&)> modify);

}  // namespace vekt
