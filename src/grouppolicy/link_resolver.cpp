#include "grouppolicy/link_resolver.h"

#include "base/filter.h"
#include "core/binds.h"
#include "core/search_values.h"
#include "grouppolicy/domain_connections.h"
#include "grouppolicy/gpo_directory.h"
#include "grouppolicy/gpo_rows.h"

namespace vekt {
namespace {

Properties PlaceholderFor(const LinkEntry& link) {
  Properties row;
  row.PutList(u"displayName", u"tirn.reports.gpo_reports.common.gpo_located_in_nonconfigured_domain");
  row.PutList(u"flags", u"tirn.reports.gpo_reports.common.not_available");
  row.PutList(u"gpoDomName", u"-1");
  row.PutList(u"distinguishedName", link.DN());
  const size_t start = link.path.find(u'{');
  const size_t end = link.path.find(u'}', start);
  if (end != Text::npos) row.PutList(u"name", link.path.substr(start, end - start + 1));
  return row;
}

}  // namespace

ArrayList ReadContainerRows(const DirectoryEntry& base, TextView filter) {
  ArrayList rows = GetRowValues(
      base, filter,
      {u"objectGUID", u"canonicalName", u"objectClass", u"name", u"distinguishedName", kGpLinkAttribute, u"gPOptions"},
      {.displayKeys = {u"linkedObjGUID", u"linkedObjCN", u"linkedObjClass", u"linkedObjName", u"linkedObjDN"},
       .asLists = true});
  for (size_t index = 0, size = rows.Size(); index < size; ++index) {
    const auto row = rows.Get<Properties>(index);
    if (!row.ContainsKey(u"gPOptions")) row.PutList(u"gPOptions", u"0");
  }
  return rows;
}

LinkResolver::LinkResolver(GPOManagement& session, const DirectoryEntry& domain, Options options)
    : session_(session), domain_(domain), options_(std::move(options)) {
  // Each GPO's row names the domain that it was read from.
  session.details().Require(u"DOMAIN_DNS_NAME");
}

std::vector<ResolvedLink> LinkResolver::GetGPOsFromGPLink(const Properties& container) {
  const GpLink links(FirstText(container, kGpLinkAttribute).value_or(u""));
  std::vector<ResolvedLink> resolved;
  for (const LinkEntry& link : links.Entries()) {
    if (link.path.empty()) continue;
    const std::optional<Text> domain = link.Domain();
    if (!domain) {
      Log(kCourse,
          "Going to skip this loop index due to the token is empty with spaces at last or in-between - token: %ws",
          link.text);
      Log(kCourse, "The gplink which has space in-betwen or at the end - gplink: %ws", links.value());
      continue;
    }
    if (link.Has(kLinkDisabled) && !options_.includesDisabled) continue;

    const Text dn = link.DN();
    if (!gpos_.contains(dn)) {
      std::optional<Properties> gpo = ReadGpo(link, *domain);
      if (!gpo) continue;
      gpos_.emplace(dn, *std::move(gpo));
    }
    resolved.push_back({link, &gpos_.at(dn)});
  }
  return resolved;
}

bool LinkResolver::IsIn(TextView namingContext) const {
  return EqualsIgnoreCase(namingContext, session_.details().defaultNamingContext);
}

bool LinkResolver::Enter(TextView namingContext, const Properties& connection) {
  if (IsIn(namingContext)) return domain_.has_value();
  domain_.reset();
  if (!session_.Retarget(connection)) return false;

  const Text& entered = session_.details().defaultNamingContext;
  domain_ = BindDirectorySearch(session_, entered);
  Log(kDetail, domain_ ? TextFormat("Successfully bound to %ws") : TextFormat("Binding Failed :: %ws"), entered);
  return domain_.has_value();
}

std::optional<Properties> LinkResolver::ReadGpo(const LinkEntry& link, TextView namingContext) {
  if (!IsIn(namingContext)) {
    const std::optional<Properties> connection = FindDomainConnection(options_.connections, namingContext);
    if (!connection) return PlaceholderFor(link);
    Enter(namingContext, *connection);
  }
  if (!domain_) return std::nullopt;

  const Text filter =
      Concat(u"(&(objectcategory=GroupPolicyContainer)(distinguishedName=", EscapeLdapFilterValue(link.DN()), u"))");
  std::optional<Properties> gpo = FindGpoDetails(session_, *domain_, filter, options_.attributes);
  if (gpo) gpo->PutList(u"gpoDomName", session_.details().Require(u"DOMAIN_DNS_NAME"));
  return gpo;
}

}  // namespace vekt
