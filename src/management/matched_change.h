// Changes the one contact, group, computer or organizational unit that a filter matches.
#pragma once

#include "management/object_steps.h"
#include "management/single_match.h"

namespace vekt {

/// What Java's flag asks for. Without it the object joins the listed groups.
enum class GroupFlag { LeaveAllFirst, LeaveListedInstead };

/// One kind's keys and words. The lines take the filter, which also names the error entries.
struct MatchedChange {
  TextFormat starting;
  /// The match is opened in the same way as the container.
  ObjectKind kind;
  GroupFlag flagMeans = GroupFlag::LeaveAllFirst;
  GroupLines groups;
  AttributeWrite attributes;
  TextFormat finished;
};

/// Changes the match's groups and then its attributes.
Status SearchAndModifyObject(const Session& session, const MatchedChange& search, const Text& container,
                             const Text& filter, const ObjectChanges& changes, bool groupFlag = false);

/// The same after the remove phase.
Status SearchAndModifyObjectCSV(const Session& session, const MatchedChange& search, const Text& container,
                                const Text& filter, const OptionalList& attributes, const OptionalList& groups,
                                const Properties& options);

}  // namespace vekt
