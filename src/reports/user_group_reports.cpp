#include <cstdio>

#include "core/row_loop.h"
#include "groups/group_type.h"
#include "groups/group_walk.h"
#include "groups/member_kinds.h"
#include "groups/member_rows.h"
#include "groups/membership.h"
#include "reports/user_reports.h"

namespace vekt {
namespace {

constexpr TextTextFormat kGroupPathLine = "[ldapDCPath %ws\t networkUserName %ws\t]\t";

constexpr TextView kForeignUserReferences[] = {u"memberOf", u"member",     u"managedBy",       u"manager",
                                               u"authOrig", u"unauthOrig", u"publicDelegates", u"altRecipient"};

constexpr RowPolicy kForeignUserRows{
    .resolved = kForeignUserReferences,
    .allowsCatalog = true,
    .lines = {.resolving = "Getting Common Name.", .resolved = "Returned from Getting Common Name."}};

/// The object behind a SID that Java collected in another forest. A failure is only logged.
std::optional<DirectoryEntry> OpenCrossForestObject(const Session& session, const Text& text, const Names& attributes) {
  const std::optional<Sid> sid = Sid::Parse(text);
  if (!sid) {
    Log(kCourse, "Error in ConvertStringSidToSid %ws is : %d ", text, win32::kInvalidSid);
    return std::nullopt;
  }

  const Text path = session.GetSIDBindPath(*sid);
  Log(kDetail, kPathLine, path, session.details().credentials.user);
  Log(kDetail, "ldap path for non-multiDCattributeprocessing:%ws", path);
  Result<DirectoryEntry> object = session.Open(path, attributes);
  if (object) return *std::move(object);
  Log(kCourse, "error %x while binding to the crossforest object %ws", object.error(), text);
  return std::nullopt;
}

/// What a report by group type prints on the standard output. A line that is left empty is not printed.
struct TraceLines {
  PlainFormat start;
  TextFormat group;
  PlainFormat expanding = "<<<< Next to GetGroupBasedUsers >>>>\n";
  PlainFormat expanded = "<<<< return frm GetGroupBasedUsers >>>>\n";
  NumberFormat searchFailed;
};

struct GroupTypeLines {
  NumberFormat bindFailed;
  NumberFormat brokenOff;
  TraceLines trace;
};

constexpr GroupTypeLines kSecurityLines{
    .bindFailed = "Object Bind Failed.error code %d\n",
    .brokenOff = "herror in GetSecurityUsersQueryValues of getnextrow %0x",
    .trace = {.start = "GetSecurityUsersQueryValues\n", .group = "DISNAME is %S\n"}};
constexpr GroupTypeLines kDistributionLines{.bindFailed = kSecurityLines.bindFailed,
                                            .brokenOff = "herror in GetDistributionUsersQueryValues of getnextrow %0x"};
constexpr GroupTypeLines kScopedSecurityLines{
    .bindFailed = "\nObject Bind Failed error code %d",
    .brokenOff = "herror in GetScopeBasedSecurityGroupsQueryValues of getnextrow %0x",
    .trace = {.expanded = "<<<< returned frm GetGroupBasedUsers >>>>\n",
              .searchFailed = "ExecuteSearch failed error code is : %x\n"}};
constexpr GroupTypeLines kScopedDistributionLines{
    .bindFailed = kScopedSecurityLines.bindFailed,
    .brokenOff = "herror in GetScopeBasedDistributionGroupsQueryValues of getnextrow %0x",
    .trace = {.expanding = "<<<< Next to GetGroupBasedUsers>>>>\n",
              .expanded = "<<<< return from GetGroupBasedUsers >>>>\n"}};

template <class... Args>
void Trace(FormatFor<Args...> format, const Args&... args) {
  if (!format.empty()) std::fputs(ToUtf8(Format(format, args...)).c_str(), stdout);
}

/// Sends the users of each selected group below the container, so a user comes once for every such group. The groups
/// are sought in the whole subtree, whatever the listener says of child OUs.
void SendUsersByGroupType(const Session& session, const GroupTypeSelection& groups, const GroupTypeLines& lines,
                          TextView container, const Names& attributes, const Listener& listener) {
  const Text path = session.PathOf(container);
  Log(kCourse, "ldapDCPath %ws\n networkUserName %ws\n", path, session.details().credentials.user);
  const Result<DirectoryEntry> base = session.Open(path);
  if (!base) {
    session.ReportForDomain(base.error(), kReportBindKeys.For(base.error()));
    return Log(kCourse, lines.bindFailed, base.error());
  }

  Trace(lines.trace.start);
  Search search = base->Find(u"(&(objectcategory=group)(objectClass=group))", attributes);
  if (!search.status().ok()) Trace(lines.trace.searchFailed, search.status());
  const SearchEnd end = ForEachRow(std::move(search), [&](const Row& group) {
    const std::optional<Text> dn = group.GetText(u"distinguishedName");
    if (!dn || !groups.Selects(group)) return;
    Trace(lines.trace.group, *dn);
    Trace(lines.trace.expanding);
    GetNestedMembersOfGroup(session, *base, *dn, attributes, listener, MemberType::Users);
    Trace(lines.trace.expanded);
  });
  end.LogIfBrokenOff(lines.brokenOff);
}

}  // namespace

void UserReports::GetGroupListBasedUsers(const Text& container, const Texts& groups, const Names& attributes,
                                         const Text& directOnly, const Text& memberType, const Listener& listener) {
  const ReportLines lines{"GetGroupListBasedUsers for groups list Starts",
                          "GetGroupListBasedUsers for groups list Finished", kGroupPathLine};
  RunReport(lines, container, [&](const DirectoryEntry& base) {
    GetMembersOfGroupList(*this, base, groups, attributes, listener, MemberSelection::Parse(directOnly, memberType));
  });
}

void UserReports::GetGroupBasedUsers(const Text& container, const Text& group, const Names& attributes,
                                     const Text& directOnly, const Text& memberType, const Listener& listener) {
  const ReportLines lines{"GetGroupBasedUsers Starts", "GetGroupBasedUsers Finished", kGroupPathLine};
  RunReport(lines, container, [&](const DirectoryEntry& base) {
    GetMembersOfGroup(*this, base, group, attributes, listener, MemberSelection::Parse(directOnly, memberType));
  });
}

void UserReports::GetGroupBasedMembers(const Text& container, const Text& group, const Names& attributes,
                                       const Listener& listener) {
  const ReportLines lines{"GetGroupBasedMembers Starts", "GetGroupBasedMembers Finished", kGroupPathLine};
  RunReport(lines, container, [&](const DirectoryEntry& base) {
    GetNestedMembersOfGroup(*this, base, group, attributes, listener, MemberType::All);
  });
}

void UserReports::GetUsersNotInGroup(const Text& container, const Text& group, const Names& attributes,
                                     const Listener& listener) {
  const ReportLines lines{"GetUsersNotInGroup Starts", "GetUsersNotInGroup Finished", kGroupPathLine};
  RunReport(lines, container, [&](const DirectoryEntry& base) {
    GetObjectsNotInGroup(*this, base, group, AccountClass::User, attributes, listener);
  });
}

void UserReports::GetGroupUsers(const std::optional<Texts>& sids, const Names& attributes, const Text& directOnly,
                                const Listener& listener) {
  const LogScope logged(kCourse, "starting GetGroupUsers for cross forest objects...",
                        "\t Finished GetGroupUsers for cross forest groups...");
  const MemberRows rows(*this, attributes, kForeignUserRows);
  Texts expanded;
  for (const Text& sid : sids.value_or(Texts())) {
    if (listener.IsCompleted()) break;
    const std::optional<DirectoryEntry> object = OpenCrossForestObject(*this, sid, rows.wanted());
    if (!object) continue;

    const Text objectClass = object->attributes().MostSpecificClass();
    if (objectClass.empty()) {
      Log(kDetail, "Error while fetching objectclass and distinguishedName");
    } else if (EqualsIgnoreCase(objectClass, u"user")) {
      listener.AddRow(rows.GetMemberProperties(*object));
    } else if (IsGroup(object->attributes()) && EqualsIgnoreCase(directOnly, u"false")) {
      Log(kDetail, "GetGroupBasedUsers for crossforestgroup:%ws", object->dn());
      expanded.push_back(object->dn());
      GetGroupBasedUsers(details().defaultNamingContext, object->dn(), attributes, directOnly, u"Users", listener);
    }
  }
  Log(kDetail, "cross forest groups processed:");
  LogNumbered(kDetail, expanded);
}

void UserReports::GetUsersWithSecurityGroups(const Text& container, const Names& attributes, const Listener& listener) {
  SendUsersByGroupType(*this, {.security = true}, kSecurityLines, container, attributes, listener);
}

void UserReports::GetUsersWithDistributionGroups(const Text& container, const Names& attributes,
                                                 const Listener& listener) {
  Log(kCourse, "UnSecurityGroups\n");
  SendUsersByGroupType(*this, {.security = false}, kDistributionLines, container, attributes, listener);
}

void UserReports::GetUsersWithScopeBasedGroups(const Text& container, const Names& attributes, const Listener& listener,
                                               const Text& type, const Text& scope) {
  const GroupTypeSelection groups = GroupTypeSelection::Parse(type, scope);
  Log(kCourse, "GetUsersWithScopeBasedGroups\n");
  Log(kCourse, "GROUPTYPE is %ws\n", type);
  Log(kCourse, "GROUPSCOPE is %ws\n", scope);
  Log(kCourse, "Scopecheck is %x\n", groups.scope);
  SendUsersByGroupType(*this, groups, groups.security ? kScopedSecurityLines : kScopedDistributionLines, container,
                       attributes, listener);
}

}  // namespace vekt
