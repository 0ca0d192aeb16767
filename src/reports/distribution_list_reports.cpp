#include "base/filter.h"
#include "core/row_loop.h"
#include "groups/group_type.h"
#include "groups/group_walk.h"
#include "reports/exchange_reports.h"
#include "reports/mail_conditions.h"

namespace vekt {
namespace {

constexpr GroupTypeSelection kDistribution{.security = false};

constexpr TextView kUsersAndContacts =
    u"(|(&(objectclass=user)(objectCategory=person))(&(objectclass=contact)(objectCategory=person)))";

struct DistributionGroups {
  Texts dns;
  /// After a search that broke off, `dns` holds only some of them.
  SearchEnd end;

  /// One filter term for each group.
  Text Terms(TextView opening) const {
    Text terms;
    for (const Text& dn : dns) terms += Concat(opening, EscapeLdapFilterValue(dn), u")");
    return terms;
  }
};

DistributionGroups GetMailEnabledGroup(const DirectoryEntry& domain) {
  const LogScope logged(kCourse, "Getting DistributionGroups starts", "Getting DistributionGroups finished");
  DistributionGroups groups;
  groups.end = ForEachRow(domain.Find(kMailEnabledGroups, {u"distinguishedName", u"groupType"}), [&](const Row& group) {
    const std::optional<Text> dn = group.GetText(u"distinguishedName");
    if (dn && kDistribution.Selects(group)) groups.dns.push_back(*dn);
  });
  groups.end.LogIfBrokenOff("herror in GetMailEnabledGroup of getnextrow %0x");
  return groups;
}

/// Nothing when the domain cannot be opened, which is reported.
std::optional<DistributionGroups> FindDistributionGroups(const Session& session) {
  const std::optional<DirectoryEntry> domain = BindSearchBase(session, session.details().defaultNamingContext);
  if (!domain) return std::nullopt;

  DistributionGroups groups = GetMailEnabledGroup(*domain);
  Log(kDetail, "No of group is %d ,and The Distribution Groups are\n", groups.dns.size());
  LogNumbered(kDetail, groups.dns);
  return groups;
}

}  // namespace

void ExchangeReports::GetDistributionlist(const Text& container, const Names& attributes, const Listener& listener) {
  const LogScope logged(kCourse, "Getting Distributionlist users starts", "Getting Distributionlist users Finished");
  const std::optional<DistributionGroups> groups = FindDistributionGroups(*this);
  if (!groups) return;
  if (groups->dns.empty()) return Log(kCourse, "There is no Distribution Group");

  const Text terms = groups->Terms(u"(memberOf=");
  RunEngineReport({.start = "Getting Distributionlist starts",
                   .end = "Getting Distributionlist Finished",
                   .filter = Concat(u"(|(&(objectCategory=person)(objectClass=user)(|", terms,
                                    u"))(&(objectCategory=person)(objectClass=contact)(|", terms, u")))"),
                   .pathLine = "[ldapDCPath %ws\t networkUserName %ws\t ]"},
                  container, attributes, listener);
}

void ExchangeReports::GetNonDistributionlist(const Text& container, const Names& attributes, const Listener& listener) {
  const LogScope logged(kCourse, "Getting NonDistributionlist users starts",
                        "Getting NonDistributionlist users Finished");
  const std::optional<DistributionGroups> groups = FindDistributionGroups(*this);
  if (!groups) return;
  // The members of a group that was missed would pass for non-members.
  if (groups->end.IsBrokenOff()) return ReportForDomain(groups->end.code, kReportBindKeys.For(groups->end.code));

  if (groups->dns.empty()) {
    Log(kCourse, "There is no Distribution Group So get all users");
    return RunEngineReport({.start = "GetAllList starts", .end = "GetAllList finished", .filter = kUsersAndContacts},
                           container, attributes, listener);
  }
  RunEngineReport({.start = "Getting NonDistributionlist starts",
                   .end = "Getting NonDistributionlist Finished",
                   .filter = AllOf(kUsersAndContacts, AllOf(groups->Terms(u"(!memberOf=")))},
                  container, attributes, listener);
}

}  // namespace vekt
