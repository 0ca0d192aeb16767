#include "groups/membership.h"

#include "base/filter.h"
#include "core/binds.h"
#include "core/row_builder.h"
#include "core/search_engine.h"
#include "groups/group_walk.h"
#include "groups/member_kinds.h"

namespace vekt {
namespace {

constexpr TextView kMemberReferences[] = {u"memberOf", u"member", u"managedBy", u"manager"};

constexpr RowPolicy kMemberRows{.resolved = kMemberReferences,
                                .primaryGroupName = true,
                                .primaryGroupInMemberOf = true,
                                .alwaysMemberOf = true,
                                .lines = {.rangedMemberOf = "This groupMember with more memberOfs"}};

bool IsOfType(TextView objectClass, MemberType type) {
  if (type == MemberType::Users) return IsAnyOfIgnoreCase(objectClass, {u"user", u"InetOrgPerson"});
  if (type == MemberType::All) return IsAnyOfIgnoreCase(objectClass, {u"user", u"contact", u"computer"});
  return type == MemberType::Groups && EqualsIgnoreCase(objectClass, u"group");
}

/// A group that cannot be opened is reported.
std::optional<Sid> GetSID(const Session& session, const Text& path, TextNumberFormat failureLine) {
  const Result<DirectoryEntry> group = session.Open(path, {u"objectSID"});
  if (group) return group->attributes().GetSid();
  ReportBindFailure(session, kReportBindKeys, path, group.error(), failureLine);
  return std::nullopt;
}

/// The filter that finds a group's direct members, trust accounts aside.
std::optional<Text> GetPrimaryGroupId(const Session& session, TextView group, MemberType type) {
  const Text escaped = EscapeLdapFilterValue(group);
  if (type == MemberType::Groups) {
    return Format("(&(objectClass=group)(&(memberOf=%ws)(!(sAMAccountType=805306370))))", escaped);
  }

  const Text path = session.PathOf(group);
  Log(kDetail, "\tGetPrimaryGroupId-> LdapPath:%ws,Usrname:%ws", path, session.details().credentials.user);
  const std::optional<Sid> sid =
      GetSID(session, path, "Object Bind Failed in GetPrimaryGrpoupID for the path %ws, error code %x");
  if (!sid) return std::nullopt;
  return Format("(&(|(memberOf=%ws)(PrimaryGroupID=%ws))(!(sAMAccountType=805306370)))", escaped,
                ToDecimal(sid->Rid()));
}

/// Walks down from some groups with one search for each group.
class MemberExpansion {
 public:
  MemberExpansion(const Session& session, const DirectoryEntry& base, const Names& attributes, const Listener& listener,
                  const MemberSelection& selection)
      : session_(session), base_(base), attributes_(attributes), listener_(listener), selection_(selection) {}

  /// The member filters, one after the other, of those groups that have one.
  Text StartFrom(const Texts& groups) {
    Text filters;
    for (const Text& group : groups) {
      const std::optional<Text> filter = GetPrimaryGroupId(session_, group, selection_.type);
      if (!filter) continue;
      filters += *filter;
      walk_.MarkVisited(group);
    }
    return filters;
  }

  void Run(TextView filter) {
    if (walk_.visited().empty()) return Log(kCourse, "Filter from PrimaryGrp is NULL");
    GetGroupMembers(filter);
    if (walk_.Run()) ReportNestingLimit(session_, session_.details().domainName);
    Log(kCourse, "GetGroupMembers returned with Arraysize %d and thier values are", walk_.visited().size());
    walk_.LogVisited();
  }

 private:
  void GetGroupMembers(TextView filter) {
    Log(kCourse, "Getting GroupMembers with filter %ws and Arraysize %d\t", filter, walk_.visited().size());
    walk_.Descend(
        base_.Find(filter, attributes_, ReportSearchOptions(listener_)), [this](const Row& member) { Visit(member); },
        [](SearchEnd end) { end.LogUnlessFinished("herror in GetGroupMembers of getnextrow %0x"); });
    walk_.Ask(listener_);
  }

  void Visit(const Row& member) {
    if (IsOfType(member.MostSpecificClass(), selection_.type)) {
      listener_.AddRow(BuildRow(session_, member, attributes_, kMemberRows));
      walk_.Ask(listener_);
    }

    const std::optional<Text> dn = member.GetText(u"distinguishedName");
    if (!dn || walk_.stopped()) return;
    if (IsForeignPrincipal(member)) return listener_.AddRow(ForeignPrincipalRow(*dn));
    if (selection_.directOnly || !IsGroup(member)) return;
    const std::optional<Text> filter = GetPrimaryGroupId(session_, *dn, selection_.type);
    if (filter && walk_.Admit(*dn)) GetGroupMembers(*filter);
  }

  const Session& session_;
  const DirectoryEntry& base_;
  const Names& attributes_;
  const Listener& listener_;
  const MemberSelection& selection_;
  GroupWalk walk_{{.tooDeep = "recursion limit reached"}};
};

struct GroupIdentity {
  Text dn;
  Sid sid;
};

/// A group and every group nested in it, at any depth.
class GroupCollection {
 public:
  explicit GroupCollection(const DirectoryEntry& base) : base_(base) {}

  std::vector<GroupIdentity> Of(const GroupIdentity& top) && {
    walk_.MarkVisited(top.dn);
    GetGroups(top);
    walk_.Run();
    return std::move(groups_);
  }

 private:
  void GetGroups(const GroupIdentity& group) {
    groups_.push_back(group);
    const Text filter =
        Format("(&(objectCategory=group)(objectClass=group)(memberOf=%ws))", EscapeLdapFilterValue(group.dn));
    walk_.Descend(
        base_.Find(filter, {u"objectSID", u"distinguishedName"}),
        [this](const Row& nested) {
          if (walk_.Admit(nested.dn)) GetGroups({nested.dn, nested.GetSid().value_or(Sid())});
        },
        [](SearchEnd end) { end.LogUnlessFinished("herror in GetGroups of getnextrow %0x"); });
  }

  const DirectoryEntry& base_;
  std::vector<GroupIdentity> groups_;
  GroupWalk walk_{{}};
};

Text BuildNotInGroupFilter(AccountClass type, const std::vector<GroupIdentity>& groups) {
  Text filter = type == AccountClass::Computer
                    ? u"(objectclass=computer)(objectCategory=computer)"
                    : u"(objectclass=user)(objectCategory=person)(!sAMAccountType=805306370)";
  for (const auto& [dn, sid] : groups) {
    filter += Format("(!memberOf=%ws)(!PrimaryGroupID=%u)", EscapeLdapFilterValue(dn), sid.Rid());
  }
  return Concat(u"(&", filter, u")");
}

}  // namespace

MemberSelection MemberSelection::Parse(TextView directOnly, TextView type) {
  MemberSelection selection{.type = MemberType::None, .directOnly = !EqualsIgnoreCase(directOnly, u"false")};
  if (EqualsIgnoreCase(type, u"Users")) selection.type = MemberType::Users;
  if (EqualsIgnoreCase(type, u"All")) selection.type = MemberType::All;
  if (EqualsIgnoreCase(type, u"Groups")) selection.type = MemberType::Groups;
  return selection;
}

void GetMembersOfGroup(const Session& session, const DirectoryEntry& base, const Text& group, const Names& attributes,
                       const Listener& listener, const MemberSelection& selection) {
  MemberExpansion expansion(session, base, attributes, listener, selection);
  expansion.Run(expansion.StartFrom({group}));
}

void GetMembersOfGroupList(const Session& session, const DirectoryEntry& base, const Texts& groups,
                           const Names& attributes, const Listener& listener, const MemberSelection& selection) {
  MemberExpansion expansion(session, base, attributes, listener, selection);
  expansion.Run(Concat(u"(|", expansion.StartFrom(groups), u")"));
}

void GetObjectsNotInGroup(const Session& session, const DirectoryEntry& base, const Text& group, AccountClass type,
                          const Names& attributes, const Listener& listener) {
  const std::optional<Sid> sid =
      GetSID(session, session.PathOf(group), "Object Bind Failed in Get SID for the path %ws, error code %x");
  if (!sid) return;

  Log(kCourse, "Get Groups in a Group Starts");
  const std::vector<GroupIdentity> groups = GroupCollection(base).Of({group, *sid});
  Log(kCourse, "The group array size is %d and the groups are,", groups.size());
  for (size_t index = 0; index < groups.size(); ++index) {
    Log(kCourse, "%d.%ws", index, groups[index].dn);
    Log(kCourse, "%d.%ws", index, groups[index].sid.ToString());
  }

  const LogScope logged(kCourse, "GetObjectsNotInGroup Values Starts", "GetObjectsNotInGroup Values Finished");
  GetMembers(session, base, BuildNotInGroupFilter(type, groups), attributes, listener);
}

Texts GetPropertyValuesFromList(const ArrayList& list, TextView key) {
  Texts values;
  for (size_t index = 0, size = list.Size(); index < size; ++index) {
    values.push_back(list.Get<Properties>(index).Find<Text>(key).value_or(Text()));
  }
  return values;
}

}  // namespace vekt
