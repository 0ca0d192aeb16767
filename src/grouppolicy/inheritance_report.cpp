// The links that apply to a container: its own, and those that it inherits from the OUs above it and its domain.
#include <deque>

#include "base/dn.h"
#include "base/filter.h"
#include "core/binds.h"
#include "grouppolicy/gpo_reports.h"
#include "grouppolicy/link_resolver.h"

namespace vekt {
namespace {

/// The nearest OU above, or else the domain.
std::optional<Text> GetParentContainerDN(TextView dn, TextView stopDn) {
  if (EqualsIgnoreCase(dn, stopDn)) return std::nullopt;
  for (Text parent = ParentDN(dn); !parent.empty(); parent = ParentDN(parent)) {
    if (StartsWithIgnoreCase(parent, u"OU=") || StartsWithIgnoreCase(parent, u"DC=")) return parent;
  }
  return std::nullopt;
}

Text ContainerFilter(TextView schemaDn, TextView dn) {
  const Text schema = EscapeLdapFilterValue(schemaDn);
  return Format(
      "(&(|(objectCategory=CN=Organizational-Unit,%s)(objectCategory=CN=Domain-DNS,%s)(objectCategory=CN=Site,%s))(distinguishedName=%s))",
      schema, schema, schema, EscapeLdapFilterValue(dn));
}

void CopyKeys(const Properties& from, std::initializer_list<TextView> keys, const Properties& to) {
  for (const TextView key : keys) to.Put(key, from.Get(key));
}

struct Container {
  Text dn;
  /// What an inheritance path calls it.
  std::optional<Text> name;
  Properties row;
  std::vector<ResolvedLink> links;
  /// What it inherits from, when the report looks there.
  const Container* parent = nullptr;

  Text Guid() const { return FirstText(row, u"linkedObjGUID").value_or(u""); }
  bool BlocksInheritance() const { return FirstText(row, u"gPOptions") == u"1"; }
};

/// Reads each container of one domain once, however many others inherit from it.
class ContainerTree {
 public:
  ContainerTree(const Session& session, const DirectoryEntry& domain, LinkResolver& resolver, Properties connection,
                bool walksUp)
      : session_(session),
        home_(session.details()),
        domain_(domain),
        resolver_(resolver),
        connection_(std::move(connection)),
        walksUp_(walksUp) {}

  /// Following a link may have taken the session to another domain.
  bool ReturnHome() { return resolver_.Enter(home_.defaultNamingContext, connection_); }

  /// Null when the container cannot be read.
  const Container* GetLinkedGPOsWithoutListener(const Text& dn) {
    Log(kDetail, "Entered GetLinkedGPOsWithoutListener :: %ws", dn);
    if (const auto known = containers_.find(dn); known != containers_.end()) return &known->second;
    const std::optional<Properties> row = ReturnHome() ? ReadRow(dn) : std::nullopt;
    const Container* container = row ? &Add(dn, *row) : nullptr;
    Log(kDetail, "Exiting GetLinkedGPOsWithoutListener");
    return container;
  }

 private:
  const Container& Add(const Text& dn, const Properties& row) {
    const bool isDomain = EqualsIgnoreCase(dn, home_.defaultNamingContext);
    Container container{.dn = dn,
                        .name = isDomain ? home_.Require(u"DOMAIN_DNS_NAME") : FirstText(row, u"linkedObjName"),
                        .row = row,
                        .links = resolver_.GetGPOsFromGPLink(row)};
    const bool isSite = EqualsIgnoreCase(FirstText(row, u"linkedObjClass").value_or(u""), u"site");
    const std::optional<Text> parent = GetParentContainerDN(dn, home_.defaultNamingContext);
    if (walksUp_ && !isSite && parent) container.parent = GetLinkedGPOsWithoutListener(*parent);
    return containers_.emplace(dn, std::move(container)).first->second;
  }

  std::optional<Properties> ReadRow(const Text& dn) {
    const Text& sites = home_.Require(u"CONFIGURATION_NAMING_CONTEXT");
    const bool isInConfiguration = FindIgnoreCase(dn, sites) != Text::npos;
    if (isInConfiguration && !configuration_) {
      configuration_ = BindDirectorySearch(session_, sites);
      if (!configuration_) return std::nullopt;
    }
    const ArrayList rows = ReadContainerRows(isInConfiguration ? *configuration_ : domain_,
                                             ContainerFilter(home_.Require(u"SCHEMA_NAMING_CONTEXT"), dn));
    if (!rows.IsEmpty()) return rows.Get<Properties>(0);
    Log(kDetail, "Fetching properties failed :: %ws", dn);
    return std::nullopt;
  }

  const Session& session_;
  const ServerDetails home_;
  const DirectoryEntry& domain_;
  std::optional<DirectoryEntry> configuration_;
  LinkResolver& resolver_;
  Properties connection_;
  bool walksUp_;
  TextMap<Container> containers_;
};

struct AppliedLink {
  const ResolvedLink* link;
  const Container* linker;
  /// The names of the containers from the linker down.
  Text path;
};
using AppliedLinks = std::deque<AppliedLink>;

/// Nearer containers come first, and within each the later links. Enforced links, when they go first, are in the
/// opposite order of containers: the topmost wins.
AppliedLinks LinksByPrecedence(const Container& listed, bool putsEnforcedFirst) {
  AppliedLinks applied;
  Text path;
  bool isBlocked = false;
  for (const Container* linker = &listed; linker != nullptr && linker->name; linker = linker->parent) {
    path = linker == &listed ? *linker->name : Concat(*linker->name, u" > ", path);
    AppliedLinks level;
    for (const ResolvedLink& link : linker->links) {
      const bool isEnforced = link.entry.Has(kLinkEnforced);
      if (isBlocked && !isEnforced) continue;
      (isEnforced && putsEnforcedFirst ? applied : level).push_front({&link, linker, path});
    }
    Log(kDetail, "Directly linked GPO Count for %ws is %d", linker->dn, level.size());
    applied.insert(applied.end(), level.begin(), level.end());
    isBlocked = isBlocked || linker->BlocksInheritance();
  }
  return applied;
}

Properties LinkRow(const Container& listed, const AppliedLink& applied, int32_t priority) {
  const auto& [entry, gpo] = *applied.link;
  Properties row;
  CopyKeys(*gpo, {u"displayName", u"flags", u"distinguishedName", u"gpoDomName"}, row);
  CopyKeys(listed.row, {u"linkedObjDN", u"linkedObjCN", u"linkedObjGUID", u"linkedObjName", u"linkedObjClass"}, row);
  // Java expects this one as a list in a list.
  row.PutList(u"gPOptions", listed.row.Get(u"gPOptions"));
  row.PutList(u"gpoLinkStatus", entry.optionText);
  row.PutList(u"isInherited", applied.linker == &listed ? u"0" : u"1");
  row.PutList(u"inheritancePath", applied.path);
  row.PutList(u"combinedGUID", Concat(GetDomainPartOfDN(entry.DN()).value_or(u""), applied.linker->Guid(),
                                      FirstText(*gpo, u"name").value_or(u""), listed.Guid()));
  row.PutList(u"linkPriority", ToDecimal(priority));
  return row;
}

void SendLinksOf(const Container& listed, bool putsEnforcedFirst, const Listener& listener) {
  const AppliedLinks links = LinksByPrecedence(listed, putsEnforcedFirst);
  Log(kDetail, "Directly and Indirectly linked GPO count : %d", links.size());
  int32_t priority = 0;
  for (const AppliedLink& link : links) listener.AddRow(LinkRow(listed, link, ++priority));
}

}  // namespace

void GPOReports::GetAllGPOLinks(const Text& namingContext, const Properties& connections, const Names& attributes,
                                const Texts& containerDns, bool walksUp, bool includesDisabled, bool putsEnforcedFirst,
                                const Listener& listener) {
  const auto connection = connections.Get<Properties>(namingContext);
  if (Init(connection)) {
    const LogScope logged(kCourse, "Entered GetAllGPOLinks", "Exiting GetAllGPOLinks");
    // Containers are found by their category in the schema, sites in the configuration, and the domain is named by
    // its DNS name: none of that may be guessed after the first row.
    details().Require({u"SCHEMA_NAMING_CONTEXT", u"CONFIGURATION_NAMING_CONTEXT", u"DOMAIN_DNS_NAME"});
    // Init has opened it.
    const DirectoryEntry domain = OpenDomain().value();
    LinkResolver resolver(*this, domain, {attributes, includesDisabled, connections});
    ContainerTree tree(*this, domain, resolver, connection, walksUp);
    for (const Text& dn : containerDns) {
      if (listener.IsCompleted() || !tree.ReturnHome()) break;
      if (const Container* listed = tree.GetLinkedGPOsWithoutListener(dn)) {
        SendLinksOf(*listed, putsEnforcedFirst, listener);
      }
    }
    Log(kDetail, "Cleaning up");
  }
  Finish();
}

}  // namespace vekt
