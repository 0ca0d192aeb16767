#include "grouppolicy/gpo_rows.h"

#include "core/binds.h"
#include "grouppolicy/gpo_trustees.h"
#include "grouppolicy/linked_objects.h"
#include "grouppolicy/wql_filter.h"
#include "platform/directory/object_security.h"

namespace vekt {
namespace {

constexpr RowPolicy kPlainRows;

void PutSecurityColumns(const Session& session, const Row& gpo, const Names& requested, const Properties& row) {
  const Result<SecurityDescriptor> descriptor = DescriptorOf(gpo);
  if (!descriptor) return;
  if (ContainsIgnoreCase(requested, u"owner")) {
    const ArrayList owner = row.ListUnder(u"owner");
    if (const std::optional<Text> name = GetGPOOwnerName(session, *descriptor)) owner.Add(*name);
  }
  if (ContainsIgnoreCase(requested, u"securityFilter")) {
    row.Put(u"securityFilter", ArrayList::OfTexts(FillGPOPermissionRows(session, *descriptor)));
  }
}

void PutWmiFilterId(const Row& gpo, const Names& requested, const Properties& row) {
  const std::optional<Text> value = gpo.GetText(kWqlFilterAttribute);
  if (!value) return;
  const ArrayList ids;
  if (const std::optional<WqlFilter> filter = ParseWQLFilter(*value)) ids.Add(filter->filterId);
  for (const Text& name : requested) {
    if (EqualsIgnoreCase(name, kWqlFilterAttribute)) row.Put(name, ids);
  }
}

}  // namespace

SearchEnd ForEachGpo(const Session& session, const DirectoryEntry& base, const GpoQuery& query,
                     const Listener* listener, GpoVisitor visit) {
  Names shown = query.attributes;
  std::erase_if(shown, [&](const Text& name) { return ContainsIgnoreCase(query.sources, name); });
  Names read = shown;
  read.insert(read.end(), query.sources.begin(), query.sources.end());
  const bool listsLinks = query.withLinkedObjects && ContainsIgnoreCase(shown, u"distinguishedName");
  // The sites that link a GPO are looked for in the configuration partition.
  if (listsLinks) session.details().Require(u"CONFIGURATION_NAMING_CONTEXT");

  const auto build = [&](const Row& gpo) {
    const Properties row = BuildRow(session, gpo, shown, kPlainRows);
    if (listsLinks) GetGroupPolicyLinkedObjects(session, base, gpo.dn, row);
    visit(gpo, row);
  };
  Search search = base.Find(query.filter, read);
  return listener != nullptr ? ForEachRow(std::move(search), *listener, build) : ForEachRow(std::move(search), build);
}

void QueryGpos(const Session& session, const DirectoryEntry& base, const GpoQuery& query, const Listener& listener,
               NumberFormat brokenOff, GpoVisitor visit) {
  Log(kCourse, "Querying GroupPolicies started");
  int32_t count = 0;
  const SearchEnd end = ForEachGpo(session, base, query, &listener, [&](const Row& gpo, const Properties& row) {
    ++count;
    visit(gpo, row);
  });
  end.LogUnlessFinished(brokenOff);
  Log(kCourse, "Total ObjectCount is %d", count);
}

void ReportGpoSearchFailure(const Session& session, TextView filter, const Status& status) {
  const TextNumberFormat line = status == hresult::kNoAttributeOrValue
                                    ? TextNumberFormat("Could not find GPO %ws :: errorcode : %0x")
                                    : TextNumberFormat("Could not find GPO : %ws :: error code: %0x");
  ReportBindFailure(session, kReportBindKeys, filter, status, line);
}

void FillGPODetails(const Session& session, const DirectoryEntry& base, GpoQuery query, const Listener* listener,
                    FunctionRef<void(const Properties&)> take) {
  Log(kDetail, "szFilter -> %ws", query.filter);
  if (ContainsIgnoreCase(query.attributes, kSecurityDescriptorAttribute)) {
    query.sources.emplace_back(kSecurityDescriptorAttribute);
  }
  const SearchEnd end = ForEachGpo(session, base, query, listener, [&](const Row& gpo, const Properties& row) {
    PutSecurityColumns(session, gpo, query.attributes, row);
    PutWmiFilterId(gpo, query.attributes, row);
    take(row);
  });
  if (end.IsBrokenOff()) ReportGpoSearchFailure(session, query.filter, end.code);
}

std::optional<Properties> FindGpoDetails(const Session& session, const DirectoryEntry& base, const Text& filter,
                                         const Names& attributes) {
  std::optional<Properties> first;
  FillGPODetails(session, base, {filter, attributes}, nullptr, [&](const Properties& row) {
    if (!first) first = row;
  });
  return first;
}

}  // namespace vekt
