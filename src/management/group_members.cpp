#include "base/dn.h"
#include "management/group_management.h"
#include "management/membership.h"
#include "management/object_binds.h"

namespace vekt {
namespace {

struct MemberWrite {
  Membership change;
  TextNumberFormat failed;
  TextFormat succeeded;
};

constexpr MemberWrite kAddByDn{Membership::Join, "Error in setting member %ws and the error code is : %x",
                               "SucessFully Added %ws to the group"};
constexpr MemberWrite kRemoveByDn{Membership::Leave, "Error in removing member %ws and the error code is : %x",
                                  "SucessFully removed %ws from the group"};
constexpr MemberWrite kAddBySid{Membership::Join, "error while adding cross foreset member %ws :%x",
                                "crossforest member %ws added successfully to the group"};
constexpr MemberWrite kRemoveBySid{Membership::Leave, "error while removing cross foreset member %ws :%x",
                                   kAddBySid.succeeded};

struct Member {
  /// What is written to the group.
  Text value;
  TextView inEntries;
  TextView inLog;
};

Status Write(const Session& session, const MemberWrite& write, const DirectoryEntry& group, const Member& member) {
  Status status = WriteMember(session, group, member.value, write.change, member.inEntries);
  if (status.ok()) {
    MgmtLog(kDetail, write.succeeded, member.inLog);
  } else {
    MgmtLog(kCourse, write.failed, member.inLog, status);
  }
  return status;
}

Result<DirectoryEntry> OpenGroupBySid(const Session& session, const Text& sid) {
  Result<DirectoryEntry> group = session.Open(GetSidBindPath(session, sid));
  if (!group) {
    session.errors().ReportWithText(sid, Severity::Warning, group.error(), kGroupAccessKeys.For(group.error()));
    MgmtLog(kCourse, "BIND Failed to the group object:%ws error code:%x ", sid, group.error());
  }
  return group;
}

Result<DirectoryEntry> OpenGroupByDn(const Session& session, const Text& dn) {
  Result<DirectoryEntry> group = session.OpenDN(dn);
  if (!group) {
    MgmtLog(kCourse, "Error in binding to the group %ws: %x ", dn, group.error());
    session.errors().ReportWithText(dn, Severity::Warning, group.error(), kGroupAccessKeys.other);
  }
  return group;
}

/// The "<SID=...>" of a bind path.
Text ObjectOf(const Session& session, const Text& path) { return path.substr(session.details().ldapDCPath.size()); }

}  // namespace

Status GroupManagement::ModifyGroupsWithUserDNList(const OptionalList& groupSids, const OptionalList& memberDns,
                                                   bool remove) {
  const Texts members = ReadTexts(memberDns);
  Status last;
  for (const Text& sid : ReadTexts(groupSids)) {
    const Result<DirectoryEntry> group = OpenGroupBySid(*this, sid);
    last = StatusOf(group);
    if (!group) continue;
    for (const Text& dn : members) {
      last = Write(*this, remove ? kRemoveByDn : kAddByDn, *group,
                   {.value = EscapeADsPath(dn), .inEntries = dn, .inLog = dn});
    }
  }
  return last;
}

Status GroupManagement::AddCrossForestMembers(const Text& groupDn, const OptionalList& memberSids, bool remove) {
  const Texts sids = ReadTexts(memberSids);
  MgmtLog(kDetail, "root path for adding crossforest member:%ws", PathOf(groupDn));
  const Result<DirectoryEntry> group = OpenGroupByDn(*this, groupDn);
  if (!group) return group.error();

  Status last;
  for (const Text& sid : sids) {
    const Text path = GetSidBindPath(*this, sid);
    MgmtLog(kDetail, "sid path formed for cross forest object %ws", path);
    last = Write(*this, remove ? kRemoveBySid : kAddBySid, *group,
                 {.value = ObjectOf(*this, path), .inEntries = groupDn, .inLog = sid});
  }
  return last;
}

Status GroupManagement::AddToCrossForestGroups(const Text& memberSid, const OptionalList& groupDns) {
  const Text member = ObjectOf(*this, GetSidBindPath(*this, memberSid));
  Status last;
  for (const Text& dn : ReadTexts(groupDns)) {
    const Result<DirectoryEntry> group = OpenGroupByDn(*this, dn);
    last = group ? Write(*this, kAddBySid, *group, {.value = member, .inEntries = dn, .inLog = dn}) : group.error();
  }
  return last;
}

}  // namespace vekt
