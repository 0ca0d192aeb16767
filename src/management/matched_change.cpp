#include "management/matched_change.h"

#include "management/remove_phase.h"

namespace vekt {

Status SearchAndModifyObject(const Session& session, const MatchedChange& search, const Text& container,
                             const Text& filter, const ObjectChanges& changes, bool groupFlag) {
  const bool leavesAll = groupFlag && search.flagMeans == GroupFlag::LeaveAllFirst;
  const bool leavesListed = groupFlag && search.flagMeans == GroupFlag::LeaveListedInstead;

  MgmtLog(kCourse, search.starting, filter);
  return SearchAndModify(session, search.kind, container, filter, [&](const Match& match) {
    const Result<DirectoryEntry> object = search.kind.container.open(session, match.path);
    if (!object) return object.error();

    if (leavesAll) GoOnAfter(LeaveAllGroups(session, *object));
    Status status = ChangeGroups(session, search.groups, *object, filter, changes.groups,
                                 leavesListed ? Membership::Leave : Membership::Join);
    status = ChangeAttributes(session, search.attributes, *object, filter, changes.attributes, status);
    MgmtLog(kCourse, search.finished, filter);
    return status;
  });
}

Status SearchAndModifyObjectCSV(const Session& session, const MatchedChange& search, const Text& container,
                                const Text& filter, const OptionalList& attributes, const OptionalList& groups,
                                const Properties& options) {
  const CsvOptions csv = CsvOptions::Read(options);
  const ObjectChanges changes = csv.removeOnly ? ObjectChanges() : ObjectChanges::Read(attributes, groups);
  return SearchAndModifyCSV(session, search.kind, container, filter, csv, [&] {
    return SearchAndModifyObject(session, search, container, filter, changes, csv.clearIfEmpty);
  });
}

}  // namespace vekt
