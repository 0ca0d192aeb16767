// The group reports that return their rows instead of sending them.
#include "core/object_names.h"
#include "core/row_loop.h"
#include "groups/group_reports.h"
#include "groups/ranking.h"

namespace vekt {
namespace {

ArrayList GetGroupQueryValues(const Session& session, const DirectoryEntry& domain, const Names& attributes) {
  const bool withCanonicalName = ContainsIgnoreCase(attributes, u"distinguishedName");
  Names wanted = attributes;
  // Added to a copy, so that the search brings it for FillFQDNList while BuildRow still sees only
  // the names that the caller asked for.
  if (withCanonicalName) wanted.emplace_back(u"canonicalName");

  Search groups = domain.Find(u"(objectcategory=group)", wanted, {.sortBy = u"name"});
  // A failed search is logged but does not end the function: the caller gets a list with whatever
  // rows came, not the nothing that GetGroups returns for a failed bind.
  if (!groups.status().ok()) Log(kCourse, "ExecuteSearch failed with hr:%x\t", groups.status());
  ArrayList rows;
  ForEachRow(std::move(groups), [&](const Row& group) {
    const Properties row = BuildRow(session, group, attributes, kGroupRows);
    if (withCanonicalName) FillFQDNList(session, group, row);
    rows.Add(row);
  }).LogIfBrokenOff("herror in GetGroupQueryValues of getnextrow %0x");
  return rows;
}

/// Counts all ranges; should one of them fail, those before it.
size_t CountMembers(const Session& session, const Row& group) {
  const Attribute* firstRange = group.Find(u"member");
  if (firstRange == nullptr) return 0;
  // A complete attribute is counted without another bind. A directory that hands out 1500 values
  // at a time marks a group of 3200 as partial, and the rest is read below.
  if (!firstRange->IsPartial()) return firstRange->values.size();

  Attribute members = *firstRange;
  const Result<DirectoryEntry> object = session.OpenDN(group.dn);
  // The remaining values are read inside this log call's argument, so removing the line would cut
  // the count down to the first range.
  Log(kCourse, "All Members are retrieved,hr is %x\n", object ? object->ReadRemainingValues(members) : object.error());
  return members.values.size();
}

ArrayList GetTopBigGroupQueryValues(const Session& session, const DirectoryEntry& base, size_t places,
                                    const Names& attributes, const Listener& listener) {
  constexpr TextView kFilter = u"(&(objectcategory=group)(member=*))";
  Log(kCourse, "Querying Top Biggroups with filter %ws", kFilter);
  ArrayList rows;
  if (places == 0) return rows;

  Names shown = attributes;
  // `member` has to be fetched for counting, but is kept out of the finished rows.
  std::erase_if(shown, [](const Text& name) { return EqualsIgnoreCase(name, u"member"); });
  Ranking ranking(places);
  ForEachRow(base.Find(kFilter, attributes), listener, [&](const Row& group) {
    // With two places and counts of 5, 9 and 7, the positions are 0, 0 and 1. The list is then 9,
    // 7, 5, and the row at index 2 is removed.
    const std::optional<size_t> place = ranking.GetInsertedPosition(CountMembers(session, group));
    Log(kDetail, "insertedPosition is %d\t", place ? static_cast<int64_t>(*place) : -1);
    // Left before BuildRow, so a group that does not make the list costs no more than its count.
    if (!place) return;
    rows.Insert(*place, BuildRow(session, group, shown, kGroupRows));
    if (rows.Size() > places) rows.Remove(places);
  }).LogIfBrokenOff("herror in GetTopBigGroupQueryValues of getnextrow %0x");
  return rows;
}

}  // namespace

std::optional<ArrayList> GroupReports::GetGroups(const Names& attributes) {
  const LogScope logged(kDetail, "Getting Groups\t", "GetGroups Finished");
  const Text path = PathOf(details().defaultNamingContext);
  Log(kDetail, kPathLine, path, details().credentials.user);
  const Result<DirectoryEntry> domain = Open(path);
  if (domain) return GetGroupQueryValues(*this, *domain, attributes);

  // This is the one bind error that is also passed to ReportForDomain; the others are only logged.
  if (domain.error() == hresult::kNoAttributeOrValue) ReportForDomain(domain.error(), kReportBindKeys.unreadable);
  Log(kDetail, "\nObject Bind Failed.error code %x", domain.error());
  return std::nullopt;
}

std::optional<ArrayList> GroupReports::GetTopBigGroups(const Text& container, int32_t count, const Names& attributes,
                                                       const Listener& listener) {
  std::optional<ArrayList> rows;
  RunReport(
      {"Getting Top Big Groups Starts", "Getting Top Big Groups Finished"}, container, [&](const DirectoryEntry& base) {
        // Clamped before the cast, as -1 would turn into a huge `size_t`. A count of zero or less
        // gives an empty list, while `rows` stays without a value if the base is never handed
        // over.
        rows = GetTopBigGroupQueryValues(*this, base, static_cast<size_t>(std::max(count, 0)), attributes, listener);
      });
  return rows;
}

}  // namespace vekt
