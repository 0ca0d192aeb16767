// What a bulk migration has to take along: the nested members of some groups, or the groups of some users with theirs.
#include <algorithm>

#include "core/ranged_members.h"
#include "core/references.h"
#include "core/values.h"
#include "groups/detailed_group_reports.h"
#include "groups/group_walk.h"
#include "groups/member_binds.h"
#include "groups/member_kinds.h"
#include "groups/member_rows.h"

namespace vekt {
namespace {

const Names kAccountName = {u"sAMAccountName"};

// Every domain has these groups, so they are never migrated.
constexpr TextView kBuiltinSids[] = {
    u"S-1-5-32-544", u"S-1-5-32-545", u"S-1-5-32-546", u"S-1-5-32-547", u"S-1-5-32-548", u"S-1-5-32-549",
    u"S-1-5-32-550", u"S-1-5-32-551", u"S-1-5-32-552", u"S-1-5-32-554", u"S-1-5-32-555", u"S-1-5-32-556",
    u"S-1-5-32-557", u"S-1-5-32-558", u"S-1-5-32-559", u"S-1-5-32-560", u"S-1-5-32-561"};
constexpr int64_t kWellKnownRids[] = {512, 513, 514, 515, 516, 517, 518, 519, 520, 525, 553};

bool IsBuiltinGroupSid(TextView sid) { return IsAnyOfIgnoreCase(sid, kBuiltinSids); }
bool IsWellKnownGroupRid(int64_t rid) { return std::ranges::count(kWellKnownRids, rid) != 0; }

/// The user whose groups are listed.
struct Parent {
  Text name;
  Text dn;
};

/// Lists groups with all their members of the session's domain. Each top group is walked on its own.
class MigrationWalk {
 public:
  /// The objects in `unlisted` get no row, but are walked when they are groups.
  MigrationWalk(const Session& session, const Names& attributes, const Texts& classes, const Listener& listener,
                const Texts& unlisted = {})
      : session_(session),
        rows_(session, attributes, classes, MemberCriteria(), kAccountName),
        listener_(listener),
        unlisted_(unlisted.begin(), unlisted.end()) {}

  /// With a parent, the group itself gets a row too.
  void ReportGroup(const Text& dn, const std::optional<Parent>& parent = std::nullopt) {
    if (listener_.IsCompleted()) return;
    const std::optional<DirectoryEntry> group = OpenTopGroup(session_, {}, dn, rows_.wanted());
    if (!group) return;
    hierarchy_.clear();
    if (parent) {
      hierarchy_.push_back(parent->name);
      AddRow(*group, parent->dn);
    }

    GroupWalk walk({.repeated = "Infinite loop occurs in Recursion, so skipping iteration\t",
                    .tooDeep = "Recursion Limit Reached"});
    walk.MarkVisited(dn);
    GetBulkMigRangedMembers(walk, *group, dn);
    if (walk.Run()) ReportNestingLimit(session_, dn);
    walk.LogVisited();
  }

 private:
  void GetBulkMigRangedMembers(GroupWalk& walk, const DirectoryEntry& group, const Text& dn) {
    const size_t outerNames = hierarchy_.size();
    if (const std::optional<Text> name = group.attributes().GetText(u"sAMAccountName")) hierarchy_.push_back(*name);
    walk.Descend(
        group,
        [this, &walk, dn](const Text& member) {
          Visit(walk, member, dn);
          walk.Ask(listener_);
        },
        [this, outerNames] { hierarchy_.resize(outerNames); });
    walk.Ask(listener_);
  }

  void Visit(GroupWalk& walk, const Text& dn, const Text& group) {
    Log(kDetail, "group dn is %ws", dn);
    if (!IsInSessionDomain(session_, dn)) return;
    Log(kDetail, "DN exists in domain");
    const Result<DirectoryEntry> member = session_.OpenDN(dn, rows_.wanted());
    if (!member || IsForeignPrincipal(member->attributes())) return;

    if (rows_.IsRequestedObjectClass(*member) && !unlisted_.contains(dn)) AddRow(*member, group);
    if (IsGroup(member->attributes()) && walk.Admit(dn)) GetBulkMigRangedMembers(walk, *member, dn);
  }

  void AddRow(const DirectoryEntry& object, const Text& parentDn) const {
    const Properties row = rows_.GetMemberProperties(object);
    row.Put(u"PARENT_DN", parentDn);
    row.Put(u"HIERARCHY", ArrayList::OfTexts(hierarchy_));
    listener_.AddRow(row);
  }

  const Session& session_;
  MemberRows rows_;
  const Listener& listener_;
  TextSet unlisted_;
  Texts hierarchy_;
};

bool IsMigratedGroup(const Session& session, const Text& dn) {
  if (!IsInSessionDomain(session, dn)) {
    Log(kCourse, "MemberOf group belongs to another domain, so not adding to list");
    return false;
  }
  const Result<DirectoryEntry> group = session.OpenDN(dn, {u"primaryGroupToken", u"objectSID"});
  if (!group) return false;
  Log(kCourse, "MemberOf group belongs to same domain, so adding to list");

  const std::optional<ByteView> sid = group->attributes().GetBytes(u"objectSID");
  const std::optional<int64_t> token = group->attributes().GetInteger(u"primaryGroupToken");
  if ((sid && IsBuiltinGroupSid(SidText(*sid))) || (token && IsWellKnownGroupRid(*token))) {
    Log(kCourse, "Adding to well known SIDS");
    return false;
  }
  Log(kCourse, "Adding to grpDNLIst");
  return true;
}

void ReportGroupsOfUser(const Session& session, MigrationWalk& walk, const Text& dn) {
  const Result<DirectoryEntry> user = OpenOnController(session, {}, dn, kAccountName, kPathLine);
  if (!user) {
    if (user.error() == hresult::kNoAttributeOrValue) {
      session.ReportForDomain(user.error(), u"tirn.user_mgmt.native.failure.no_view_permission");
    }
    return Log(kCourse, "Error Occured while Binding to the LDAP Object %ws and the error code is : %x ",
               session.PathOf(dn), user.error());
  }

  Texts groups = ReadAllTexts(*user, u"memberOf");
  std::erase_if(groups, [&](const Text& group) { return !IsMigratedGroup(session, group); });
  const std::optional<Text> name = user->attributes().GetText(u"sAMAccountName");
  if (!name) return;
  for (const Text& group : groups) walk.ReportGroup(group, Parent{*name, dn});
}

}  // namespace

void DetailedGroupReports::GetBulkMigNestedMembers(const Texts& groups, const Names& attributes, const Texts& classes,
                                                   const Listener& listener) {
  MigrationWalk walk(*this, attributes, classes, listener);
  for (const Text& group : groups) walk.ReportGroup(group);
}

void DetailedGroupReports::GetUserMemberOfAssociation(const Texts& users, const Names& attributes, const Texts& classes,
                                                      const Listener& listener) {
  MigrationWalk walk(*this, attributes, classes, listener, users);
  for (const Text& user : users) ReportGroupsOfUser(*this, walk, user);
  LogNumbered(kCourse, users);
  Log(kCourse, "Finished GetUserMemberOfAssociation");
}

}  // namespace vekt
