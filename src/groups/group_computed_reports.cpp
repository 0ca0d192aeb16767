/*
 * Reports groups that are picked row by row in code after a broad search. The security,
 * distribution and scope reports share RunTypeReport and differ in the GroupTypeSelection that
 * tests each row. The empty group report tests each row with IsEmptyGroup, which may open the
 * group and search the domain for it. A row that lacks the attribute its test needs is left out,
 * so the caller's attribute list decides whether these reports find anything.
 */
#include "core/row_loop.h"
#include "groups/group_reports.h"
#include "groups/group_type.h"

namespace vekt {
namespace {

constexpr NumberFormat kTotalLine = "Total ObjectCount:%d";

/// Whether no object has this primary group. When the directory cannot tell, some object may.
bool IsNovalue(const Session& session, const Sid& group) {
  constexpr TextNumberFormat kFailed = "Object Bind Failed to %ws in IsNovalue error code %x";
  const Result<DirectoryEntry> domain = session.OpenDomain();
  if (!domain) {
    Log(kCourse, kFailed, session.PathOf(session.details().defaultNamingContext), domain.error());
    return false;
  }
  // Members by primary group are not listed in the group's `member`, so they are looked for by the
  // last part of its SID. A SID that ends in 513 gives `(PrimaryGroupID=513)`.
  const Text filter = Concat(u"(&", u"(|(objectcategory=person)(objectcategory=group)(objectcategory=computer))",
                             Format("(PrimaryGroupID=%s)", ToDecimal(group.Rid())), u")");
  // One hit settles the question, so no more than one is asked for.
  Search members = domain->Find(filter, {u"objectClass"}, {.sizeLimit = 1});
  if (members.Next() != nullptr) return false;
  // The search binds the connection that it needs, so its failure is that of the bind.
  if (!members.status().ok()) {
    Log(kCourse, kFailed, session.PathOf(session.details().defaultNamingContext), members.status());
  }
  // Next gives null both at the end and on a failure, and only the status tells them apart. A
  // failed search yields false, so the group is not reported as empty on missing evidence.
  return members.status().ok();
}

// Goes from cheap to costly: the row itself, then a bind to the group, then a search of the
// domain. Any failure on the way counts as not empty.
bool IsEmptyGroup(const Session& session, const Row& row) {
  const std::optional<Text> dn = row.GetText(u"distinguishedName");
  if (!dn || row.Find(u"member") != nullptr) return false;

  const Text path = session.PathOf(*dn);
  // Read again because the caller may not have requested `member`, in which case its absence from
  // the row proves nothing, and because the SID is needed.
  const Result<DirectoryEntry> group = session.Open(path, {u"member", u"objectSID"});
  if (!group) {
    Log(kCourse, "Object Bind Failed to EmptyGrp %ws error code %x", path, group.error());
    return false;
  }
  const std::optional<Sid> sid = group->attributes().GetSid();
  return group->attributes().Find(u"member") == nullptr && sid && IsNovalue(session, *sid);
}

}  // namespace

/// A report on the groups of one kind, and perhaps of one scope.
struct GroupReports::TypeReport {
  ReportLines lines;
  NumberFormat brokenOff;
  // Left at its default, this selects distribution groups of any scope.
  GroupTypeSelection groups;
  bool allMembers = false;
};

void GroupReports::RunTypeReport(const TypeReport& report, const Text& container, const Names& attributes,
                                 const Listener& listener) {
  RowPolicy policy = kGroupRows;
  // A copy, since `kGroupRows` is a shared constant. The loop keeps a pointer to it, so it has to
  // stay alive until RunReport returns.
  policy.allMembers = report.allMembers;
  // The same for every kind: the search brings all groups and Selects drops the unwanted ones.
  const RowLoop loop{.filter = u"(&(objectcategory=group)(objectClass=group))",
                     .policy = &policy,
                     .brokenOff = report.brokenOff,
                     .total = kTotalLine};
  RunReport(report.lines, container, [&](const DirectoryEntry& base) {
    RunRowLoop(*this, base, loop, attributes, listener, [&](const Row& group) { return report.groups.Selects(group); });
  });
}

void GroupReports::GetSecurityGroups(const Text& container, const Names& attributes, bool allMembers,
                                     const Listener& listener) {
  RunTypeReport({.lines = {"Getting Security Groups Starts", "Getting Security Groups Finished"},
                 .brokenOff = "herror in GetSecurityGroupsQueryValues of getnextrow %0x",
                 .groups = {.security = true},
                 .allMembers = allMembers},
                container, attributes, listener);
}

void GroupReports::GetDistributionGroups(const Text& container, const Names& attributes, bool allMembers,
                                         const Listener& listener) {
  RunTypeReport({.lines = {"Getting Distribution Groups Starts", "Getting Distribution Groups Finished"},
                 .brokenOff = "herror in GetDistributionGroupsQueryValues of getnextrow %0x",
                 .allMembers = allMembers},
                container, attributes, listener);
}

void GroupReports::GetScopeBasedGroups(const Text& container, const Names& attributes, const Listener& listener,
                                       const Text& type, const Text& scope) {
  constexpr NumberFormat kSecurityLine = "herror in GetScopeBasedSecurityGroupsQueryValues of getnextrow %0x";
  constexpr NumberFormat kDistributionLine = "herror in GetScopeBasedDistributionGroupsQueryValues of getnextrow %0x";
  Log(kCourse, "TYPE:%ws SCOPE:%ws", type, scope);
  const GroupTypeSelection groups = GroupTypeSelection::Parse(type, scope);
  // The log line follows the parsed selection, not the word in `type`, so an unknown type is both
  // selected and logged as distribution.
  RunTypeReport({.lines = {"Getting Scope Based Groups Starts", "Getting Scope Based Groups Finished"},
                 .brokenOff = groups.security ? kSecurityLine : kDistributionLine,
                 .groups = groups},
                container, attributes, listener);
}

void GroupReports::GetEmptyGroups(const Text& container, const Names& attributes, const Listener& listener) {
  const RowLoop loop{.filter = u"(objectcategory=group)",
                     .policy = &kGroupRows,
                     .brokenOff = "herror in GetEmptyGroupsQueryValues of getnextrow %0x",
                     .total = kTotalLine};
  RunReport({"Getting Empty Groups Starts", "Getting Empty Groups Finished"}, container,
            [&](const DirectoryEntry& base) {
              // Each group without `member` in its row can cost a bind and a search, so this
              // report takes much longer than the type reports on a large domain.
              RunRowLoop(*this, base, loop, attributes, listener,
                         [&](const Row& group) { return IsEmptyGroup(*this, group); });
            });
}

}  // namespace vekt
