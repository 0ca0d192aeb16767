/*
 * Runs the searches that feed report rows to a listener. GetMembers and GetMembersOfSubtree share
 * RunEngine, which translates pseudo names for the search, applies a test, and builds rows under
 * the richest policy. The searches for deleted and inactive accounts go straight to ForEachRow
 * with the plain membership policy. In all of them the listener can stop the loop between rows,
 * and the way it ended is logged, not returned.
 */
#include "core/search_engine.h"

#include "core/row_builder.h"
#include "core/row_loop.h"

namespace vekt {
namespace {

constexpr int kRowsPerProgressLine = 50;

constexpr TextView kEngineReferences[] = {u"memberOf",         u"member",          u"managedBy",       u"manager",
                                          u"authOrig",         u"unauthOrig",      u"publicDelegates", u"directReports",
                                          u"dLMemSubmitPerms", u"dLMemRejectPerms"};

// Here "dLMemSubmitPerms" and "dLMemRejectPerms" are resolved under their own names, so
// restrictionGroups stays off and nothing is merged into "authOrig" or "unauthOrig".
// "altRecipient" is missing from the resolved list because forwardMail handles it.
constexpr RowPolicy kEngineRows{
    .resolved = kEngineReferences,
    .primaryGroupName = true,
    .primaryGroupInMemberOf = true,
    .alwaysMemberOf = true,
    .primaryMembers = true,
    .photos = true,
    .terminalServices = true,
    .forwardMail = true,
    .dnPseudoNames = true,
    .dynamicLists = true,
    .lines = {.column = "Getting the result for the LDAP : %ws ",
              .columnFound = "Successfull in getting the result for the LDAP : %ws ",
              .resolving = "Getting Common Name.",
              .resolved = "Returned from Getting Common Name.",
              .rangedMember = "This is group with more members",
              .rangedMemberOf = "This object with more memberOfs",
              .fillingPrimaryMembers = "Filling Primary Group Users.",
              .filledPrimaryMembers = "Returned from filling Primary Group Users.",
              .photoWithoutGuid = "GetMembers-> Getting of objectGUID for ADUserPhoto is Failed %x"},
};

// Gives the names to ask the server for, without repeats. "manager", "manager_dn" and "mail"
// become "manager" and "mail"; the row still gets both manager keys, because BuildRow receives the
// names as they were requested.
Names AttributesBehind(const Names& names) {
  Names attributes;
  for (const Text& name : names) {
    if (!ContainsIgnoreCase(attributes, AttributeBehind(name))) attributes.emplace_back(AttributeBehind(name));
  }
  return attributes;
}

struct EngineSearch {
  TextView filter;
  SearchOptions options;
  bool allMembers = false;
};

void RunEngine(const Session& session, const DirectoryEntry& base, const EngineSearch& engine, const Names& attributes,
               const Listener& listener, FunctionRef<bool(const Row&)> test) {
  Log(kCourse, "Getting Object properties with filter %ws\t", engine.filter);
  Log(kDetail, "\tMembrRge are %ws %ws", u"member;range=0-999", u"member;range=0-1499");
  // A copy, because allMembers differs from call to call while kEngineRows is constant. It has to
  // live until the loop ends, since each row's builder refers to it.
  RowPolicy policy = kEngineRows;
  policy.allMembers = engine.allMembers;

  int32_t count = 0;
  Search search = base.Find(engine.filter, AttributesBehind(attributes), engine.options);
  const SearchEnd end = ForEachRow(std::move(search), listener, [&](const Row& row) {
    // A rejected row is neither counted nor sent. The test sees the attributes under their real
    // names, not the pseudo names.
    if (!test(row)) return;
    // The count goes up before the check, so a line appears at 50, 100 and so on, just before that
    // row is sent.
    if (++count % kRowsPerProgressLine == 0) Log(kDetail, "ObjectCount:%d\t", count);
    listener.AddRow(BuildRow(session, row, attributes, policy));
  });
  end.LogUnlessFinished("herror in GetMembers of getnextrow %0x");
  Log(kCourse, "Total ObjectCount:%d\t", count);
}

}  // namespace

void GetMembers(const Session& session, const DirectoryEntry& base, TextView filter, const Names& attributes,
                const Listener& listener, bool allMembers) {
  RunEngine(session, base, {filter, ReportSearchOptions(listener), allMembers}, attributes, listener,
            [](const Row&) { return true; });
}

void GetMembersOfSubtree(const Session& session, const DirectoryEntry& base, TextView filter, const Names& attributes,
                         const Listener& listener, FunctionRef<bool(const Row&)> test) {
  // Leaves the options at their defaults and does not consult ReportSearchOptions, which is what
  // keeps the listener's child OU setting out of this search.
  RunEngine(session, base, {.filter = filter}, attributes, listener, test);
}

void GetDeletedMembers(const Session& session, const DirectoryEntry& base, TextView filter, const Names& attributes,
                       const Listener& listener, TextView objectClass) {
  Log(kCourse, "Getting DeletedMembers with filter %ws", filter);
  int32_t count = 0;
  const SearchEnd end = ForEachRow(base.Find(filter, attributes, {.showDeleted = true}), listener, [&](const Row& row) {
    const bool matches = EqualsIgnoreCase(row.MostSpecificClass(), objectClass);
    if (matches) ++count;
    // An object of another class still costs the listener one row, though an empty one, so the
    // number of rows sent can exceed the logged total, which counts matches only.
    listener.AddRow(matches ? BuildRow(session, row, attributes, kMembershipRows) : Properties());
  });
  end.LogUnlessFinished("herror in GetDeletedMembers of getnextrow %0x");
  Log(kCourse, "Total objectcount:%d", count);
}

void GetInactiveAccounts(const Session& session, const DirectoryEntry& base, TextView filter, const Names& attributes,
                         const Listener& listener) {
  Log(kCourse, "...Getting Object properties with filter %ws\t", filter);
  const SearchEnd end = ForEachRow(base.Find(filter, attributes, {.pageSize = 0}), listener, [&](const Row& row) {
    listener.AddRow(BuildRow(session, row, attributes, kMembershipRows));
  });
  end.LogUnlessFinished("herror in GetInactiveAccounts of getnextrow %0x");
}

}  // namespace vekt
