// The walk upwards, from an object to the groups that contain it.
#include "base/filter.h"
#include "core/primary_group.h"
#include "core/search_engine.h"
#include "groups/group_reports.h"
#include "groups/group_walk.h"

namespace vekt {
namespace {

class ContainingGroups {
 public:
  ContainingGroups(const Session& session, const DirectoryEntry& base, const Names& attributes,
                   const Listener& listener, bool directOnly)
      : session_(session), base_(base), attributes_(attributes), listener_(listener), directOnly_(directOnly) {}

  void GetNestedgroupsOfDN(const Text& object) {
    GetNestedgroupsQueryValues(object);
    walk_.Run();
    LogReported("The Array size is %d and thier values are");

    const std::optional<Text> primary =
        GetPrimaryGroupDN(session_, object, kCourse, "GetPrimaryGroup->LdapPath:%ws,Usrname:%ws");
    primary ? AddPrimaryGroup(*primary) : Log(kCourse, "PrimaryGroupDN is NULL");
    LogReported("The Final Array size is %d and thier values are\n");
  }

 private:
  /// It gets its row even when the walk has already sent one.
  void AddPrimaryGroup(const Text& dn) {
    Log(kCourse, "The PrimaryGroupDN is:%ws", dn);
    const Text filter =
        Format("(&(objectClass=group)(objectCategory=group)(distinguishedName=%s))", EscapeLdapFilterValue(dn));
    GetMembers(session_, base_, filter, attributes_, listener_);
    walk_.MarkVisited(dn);
    LogReported("The Array size after adding PrimaryGroupDN is %d and thier values are\n");
    if (directOnly_) return;
    GetNestedgroupsQueryValues(dn);
    walk_.Run();
  }

  void GetNestedgroupsQueryValues(const Text& member) {
    const Text filter =
        Format("(&(objectClass=group)(objectCategory=group)(member=%s))", EscapeLdapFilterValue(member));
    Log(kCourse, "GetNestedgroupsQueryValues with filter is %ws and ArraySize is %d \n", filter,
        walk_.visited().size());
    walk_.Descend(
        base_.Find(filter, attributes_, ReportSearchOptions(listener_)), [this](const Row& group) { Visit(group); },
        [](SearchEnd end) {
          end.LogUnlessFinished("herror in GetNestedGroupsQueryValues of getnextrow %0x");
          Log(kCourse, "GetNestedgroupsQueryValues Finished");
        });
    walk_.Ask(listener_);
  }

  void Visit(const Row& group) {
    if (walk_.WasVisited(group.dn)) Log(kCourse, "IsRecursive True");
    if (!walk_.Admit(group.dn)) return;
    listener_.AddRow(BuildRow(session_, group, attributes_, kGroupRows));
    walk_.Ask(listener_);

    Log(kDetail, "The values in array are");
    // Listing all groups after each new one is quadratic, so it is left to a server that will keep the lines.
    if (session_.isDebug()) walk_.LogVisited(kDetail);
    if (!directOnly_ && !walk_.stopped()) GetNestedgroupsQueryValues(group.dn);
  }

  void LogReported(NumberFormat heading) const {
    Log(kCourse, heading, walk_.visited().size());
    walk_.LogVisited();
  }

  const Session& session_;
  const DirectoryEntry& base_;
  const Names& attributes_;
  const Listener& listener_;
  bool directOnly_;
  GroupWalk walk_{{.repeated = "----------Recursion occurs---------"}};
};

}  // namespace

void GroupReports::GetNestedgroups(const Text& container, const Names& attributes, const Listener& listener,
                                   const Text& object, bool directOnly) {
  RunReport({"Getting Nestedgroups starts", "Get Nestedgroups Finished"}, container, [&](const DirectoryEntry& base) {
    ContainingGroups(*this, base, attributes, listener, directOnly).GetNestedgroupsOfDN(object);
  });
}

}  // namespace vekt
