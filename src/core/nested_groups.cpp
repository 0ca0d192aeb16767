#include "core/nested_groups.h"

#include <algorithm>

#include "base/dn.h"
#include "base/filter.h"
#include "base/text_set.h"
#include "core/binds.h"
#include "core/primary_group.h"
#include "core/row_loop.h"
#include "core/values.h"

namespace vekt {
namespace {

constexpr NumberTextFormat kBindFailedLine = "\nObject Bind Failed.error code %x,path %ws";

/// Finds the groups below one search base that contain an object.
class Expansion {
 public:
  Expansion(const Session& session, const DirectoryEntry& base) : session_(session), base_(base) {}

  NestedGroups Of(const Text& dn) && {
    AddGroupsOf(dn);
    if (const std::optional<Text> primary = GetPrimaryGroupDN(session_, dn)) {
      Log(kDetail, "The PrimaryGroupDN is:%ws", EscapeLdapFilterValue(*primary));
      LogGroups("The Array size before adding  PrimaryGroupDN is %d and thier values are\n");
      groups_.dns.push_back(*primary);
      listed_.insert(*primary);
      LogGroups("The Array size after adding PrimaryGroupDN is %d and thier values are\n");
      AddGroupsOf(*primary);
    }
    LogGroups("The Final Array size is %d and thier values are\n");
    return std::move(groups_);
  }

 private:
  /// Depth first, but without recursion: a Java thread's stack may be small.
  void AddGroupsOf(const Text& member) {
    std::vector<std::pair<Text, unsigned>> pending;
    const auto descend = [&](const Text& dn, unsigned depth) {
      for (Texts groups = DirectGroupsOf(dn); !groups.empty(); groups.pop_back()) {
        pending.emplace_back(std::move(groups.back()), depth);
      }
    };
    descend(member, 0);
    while (!pending.empty()) {
      const auto [group, depth] = std::move(pending.back());
      pending.pop_back();
      if (!Add(group)) continue;
      if (depth <= kNestingLimit) {
        descend(group, depth + 1);
      } else {
        Log(kCourse, "recursionLimit reached.");
        groups_.limitReached = true;
      }
    }
  }

  /// Each level's search is over before the next begins, so a deep chain holds no searches.
  Texts DirectGroupsOf(const Text& member) const {
    const Text filter =
        Format("(&(objectClass=group)(objectCategory=group)(member=%ws))", EscapeLdapFilterValue(member));
    Log(kCourse, "calling GetNestedgroupsQueryValues with filter is %ws and ArraySize is %d \n", filter,
        groups_.dns.size());
    Texts groups;
    ForEachRow(base_.Find(filter, {}), [&](const Row& row) {
      groups.push_back(row.dn);
    }).LogIfBrokenOff("herror in GetNestedGroupsQueryValues of getnextrow %0x");
    return groups;
  }

  bool Add(const Text& group) {
    if (!listed_.insert(group).second) {
      Log(kCourse, "IsRecursive True\n");
      Log(kCourse, "----------Recursion occurs---------");
      return false;
    }
    groups_.dns.push_back(group);
    Log(kDetail, "The values in array are");
    LogGroups({});
    return true;
  }

  /// Listing all groups after each new one is quadratic, so it is left to a server that will keep the lines.
  void LogGroups(NumberFormat heading) const {
    Log(kDetail, heading, groups_.dns.size());
    if (!session_.isDebug()) return;
    for (size_t index = 0; index < groups_.dns.size(); ++index) Log(kDetail, "%d.%ws", index + 1, groups_.dns[index]);
  }

  const Session& session_;
  const DirectoryEntry& base_;
  NestedGroups groups_;
  TextSet listed_;
};

std::optional<Text> TrusteeDN(const Session& session, const Text& trustee) {
  const std::optional<Sid> sid = Sid::Parse(trustee);
  if (!sid) {
    Log(kCourse, "Error in Getting ConvertSidToStringSid is : %d ", win32::kInvalidSid);
    return std::nullopt;
  }
  const Text path = session.GetSIDBindPath(*sid);
  const Result<DirectoryEntry> object = session.Open(path);
  if (object) return object->dn();
  Log(kCourse,
      "Error Occured while Binding to the LDAP Object in GetMemberOfValuesforTrustee %ws and the error code is : %x ",
      path, object.error());
  return std::nullopt;
}

/// One attribute of each group.
Texts ReadEach(const Session& session, const Texts& groups, const Text& attribute) {
  LogGroupList(groups);
  Texts values;
  for (const Text& dn : groups) {
    const Text path = session.PathOf(dn);
    const Result<DirectoryEntry> group = session.Open(path, {attribute});
    if (!group) {
      Log(kCourse, "Error Occured while Binding to the LDAP Object %ws and the error code is : %x ", path,
          group.error());
    } else if (const Texts read = ConvertADValue(group->attributes(), attribute); read.empty()) {
      Log(kCourse, "Error Occured,GetObjectAttributes:%x", kOk);
    } else {
      values.push_back(read.front());
    }
  }
  return values;
}

}  // namespace

NestedGroups GetNestedgroups(const Session& session, const Text& dn) {
  Log(kCourse, "Getting Nestedgroups starts");
  const Text path = session.PathOf(session.details().defaultNamingContext);
  Log(kDetail, kPathLine, path, session.details().credentials.user);
  const Result<DirectoryEntry> domain = session.OpenDomain();
  if (!domain) {
    Log(kCourse, kBindFailedLine, domain.error(), path);
    return {};
  }
  NestedGroups groups = Expansion(session, *domain).Of(dn);
  Log(kCourse, "Get Nestedgroups Finished");
  return groups;
}

void LogGroupList(const Texts& groups) {
  Log(kCourse, "The Groups ArraySize is %d and are", groups.size());
  for (size_t index = 0; index < groups.size(); ++index) Log(kCourse, "%d. %ws ", index, groups[index]);
}

TrusteeGroups GetMemberOfValuesforTrustee(const Session& session, const Text& trustee) {
  Log(kCourse, "Getting MemberOfValuesforTrustee Started with trustee:%ws", trustee);
  const std::optional<Text> dn = TrusteeDN(session, trustee);
  const NestedGroups groups = dn ? GetNestedgroups(session, *dn) : NestedGroups();
  TrusteeGroups result{.sids = ReadEach(session, groups.dns, u"objectSID"),
                       .tooDeep = groups.limitReached ? dn : std::nullopt};
  Log(kCourse, "Getting MemberOfValuesforTrustee Finished");
  return result;
}

Texts GetMemberOfValuesNamesforTrustee(const Session& session, const Text& trustee) {
  Log(kCourse, "Getting MemberOfValuesNamesforTrustee Started with trustee:%ws", trustee);
  const std::optional<Text> dn = TrusteeDN(session, trustee);
  Texts names = ReadEach(session, dn ? GetNestedgroups(session, *dn).dns : Texts(), u"sAMAccountName");
  Log(kCourse, "Getting MemberOfValuesNamesforTrustee Finished");
  return names;
}

void LogTrusteeSids(LogLevel level, const Texts& sids) {
  Log(level, "The Trustee ArraySize After adding trustee is %d and are", sids.size());
  for (size_t index = 0; index < sids.size(); ++index) Log(level, "%d. %ws ", index, sids[index]);
}

bool CheckMembershipUsingGC(const Session& session, TextView catalog, const Text& member, TextView group,
                            const Texts& furtherMembers) {
  const ServerDetails& details = session.details();
  const Text path = Concat(u"GC://", catalog, u"/", details.Require(u"ROOT_DOMAIN_NAMING_CONTEXT"));
  Log(kCourse, "[GCPath %ws\t networkUserName %ws\t]", path, details.credentials.user);
  const Result<DirectoryEntry> forest = session.Open(path);
  if (!forest) {
    Log(kCourse, kBindFailedLine, forest.error(), path);
    return false;
  }

  const auto belongs = [&](const Text& dn) {
    return ContainsIgnoreCase(Expansion(session, *forest).Of(dn).dns, group);
  };
  const bool isMember = belongs(member) || std::ranges::any_of(furtherMembers, belongs);
  Log(kCourse, "checking for membership using GC finished");
  return isMember;
}

}  // namespace vekt
