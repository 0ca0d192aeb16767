#include "management/membership.h"

#include "core/values.h"
#include "management/failures.h"

namespace vekt {
namespace {

struct Direction {
  Change::Kind kind;
  TextView key;
  TextNumberFormat failed;
  TextFormat succeeded;
};

constexpr Direction kJoining{.kind = Change::Kind::Append,
                             .key = u"tirn.user_mgmt.native.warning.add_user_to_group",
                             .failed = "Error in setting member for the group %ws and the error code is : %x",
                             .succeeded = "SucessFully Added to the group %ws"};
constexpr Direction kLeaving{.kind = Change::Kind::Delete,
                             .key = u"tirn.user_mgmt.native.warning.remove_user_to_group",
                             .failed = "Error in removing member for the group %ws and the error code is : %x",
                             .succeeded = "SucessFully removed from the group %ws"};

const Direction& DirectionOf(Membership change) { return change == Membership::Join ? kJoining : kLeaving; }

Status Warn(const Session& session, TextView entryName, Membership change, Status status) {
  if (!status.ok()) session.errors().ReportWithText(entryName, Severity::Warning, status, DirectionOf(change).key);
  return status;
}

Status UpdateGroup(const Session& session, TextView groupDn, TextView member, Membership change) {
  const Text path = session.PathOf(groupDn);
  const Result<DirectoryEntry> group = session.Open(path);
  if (!group) {
    ReportAccessFailure(session, groupDn, Severity::Warning, group.error(), kGroupAccessKeys);
    MgmtLog(kCourse, "BIND Failed to the group object:%ws error code:%x path:%ws", groupDn, group.error(), path);
    return group.error();
  }

  Status status = WriteMember(session, *group, member, change, groupDn);
  if (status.ok()) {
    MgmtLog(kDetail, DirectionOf(change).succeeded, groupDn);
  } else {
    MgmtLog(kCourse, DirectionOf(change).failed, groupDn, status);
  }
  return status;
}

}  // namespace

Status WriteMember(const Session& session, const DirectoryEntry& group, TextView member, Membership change,
                   TextView entryName) {
  return Warn(session, entryName, change,
              group.Modify({Change{DirectionOf(change).kind, u"member", {Value::OfText(member)}}}));
}

Status UpdateGroupMembership(const Session& session, const DirectoryEntry& object, const Texts& groups,
                             Membership change) {
  if (groups.empty()) return kOk;
  // For the DN as the directory spells it.
  const Result<Row> member = object.Read({});

  Status last;
  for (const Text& group : groups) {
    last = member ? UpdateGroup(session, group, member->dn, change) : Warn(session, group, change, member.error());
  }
  return last;
}

Status LeaveAllGroups(const Session& session, const DirectoryEntry& object) {
  Attribute groups;
  const Status read = object.ReadAllValues(u"memberOf", groups);
  if (!read.ok()) return Warn(session, object.dn(), Membership::Leave, read);
  return UpdateGroupMembership(session, object, ConvertADValue(groups), Membership::Leave);
}

}  // namespace vekt
