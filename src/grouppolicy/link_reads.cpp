#include <array>

#include "core/row_loop.h"
#include "grouppolicy/domain_connections.h"
#include "grouppolicy/gp_link.h"
#include "grouppolicy/gpo_directory.h"
#include "grouppolicy/gpo_management.h"
#include "grouppolicy/linked_objects.h"

namespace vekt {
namespace {

constexpr TextView kNotAvailableKey = u"tirn.mgmt.gpo_mgmt_not_available";
constexpr TextView kCorruptedKey = u"tirn.mgmt.gpo_mgmt_corrupted";
constexpr int64_t kBlocksInheritance = 0x1;

void PutLinkKeys(const Properties& row, TextView linkStatus, TextView enforceStatus) {
  row.Put(u"linkStatus", linkStatus);
  row.Put(u"enforceStatus", enforceStatus);
}

void PutLinkState(const Properties& row, const LinkEntry& link) {
  if (!link.Option()) return PutLinkKeys(row, kCorruptedKey, kCorruptedKey);
  PutLinkKeys(row, link.Has(kLinkDisabled) ? u"tirn.mgmt.common.text.disabled" : u"tirn.mgmt.common.text.enabled",
              link.Has(kLinkEnforced) ? u"tirn.mgmt.gpo_mgmt_enforced" : u"tirn.mgmt.gpo_mgmt_not_enforced");
}

// One location and its GPOs.

void PutLocation(const Properties& result, const Row& location, TextView path) {
  const std::optional<int64_t> options = location.GetInteger(u"gPOptions");
  if (options) Log(kDetail, "gpoptions of %ws is %d\n", path, *options);
  const bool isBlocked = (options.value_or(0) & kBlocksInheritance) != 0;
  result.Put(u"blkInher", isBlocked ? u"tirn.mgmt.gpo_mgmt_blocked" : u"tirn.mgmt.gpo_mgmt_not_blocked");

  const auto put = [&](TextView key, TextView attribute, NumberTextFormat missingLine) {
    const Texts values = location.GetTexts(attribute);
    if (values.empty()) return Log(kCourse, missingLine, hresult::kPropertyNotFound, path);
    result.Put(key, values.back());
  };
  put(u"canName", u"canonicalName", "Failed to get canonical name: %0x and query string is %ws\n");
  put(u"objClass", u"objectClass", "Failed to get obj class: %0x and query string is %ws\n");
  put(u"objName", u"name", "Failed to get obj name: %0x and query string is %ws\n");
  put(u"objDN", u"distinguishedName", "Failed to get obj distinguishedName: %0x and query string is %ws\n");
}

TextView EnableStatusOf(const Row& gpo) {
  static constexpr std::array<TextView, 4> kKeysByFlags{
      u"tirn.mgmt.gpo_mgmt.fully_enabled", u"tirn.mgmt.gpo_mgmt.computer_settings_only_enabled",
      u"tirn.mgmt.gpo_mgmt.user_settings_only_enabled", u"tirn.mgmt.gpo_mgmt.fully_disabled"};
  const auto flags = static_cast<uint32_t>(gpo.GetInteger(u"flags").value_or(0));
  if (flags < kKeysByFlags.size()) return kKeysByFlags[flags];
  Log(kCourse, "Not Valid GPO State %d\n", flags);
  return u"tirn.mgmt.gpo_mgmt_not_valid_state";
}

struct LinkedGpoTexts {
  Text name;
  TextView domainName;
  TextView enableStatus = kNotAvailableKey;
};

Properties LinkRowWithoutState(const LinkEntry& link, const LinkedGpoTexts& gpo) {
  Properties row;
  row.Put(u"gpoLdapPath", link.path);
  row.Put(u"gpoName", gpo.name);
  row.Put(u"gpoDomName", gpo.domainName);
  row.Put(u"gpoEnableStatus", gpo.enableStatus);
  return row;
}

Properties LinkRow(const LinkEntry& link, const LinkedGpoTexts& gpo) {
  if (link.optionText.empty()) {
    Log(kCourse, "Link state info not available\n");
  } else if (!link.Option()) {
    Log(kCourse, "Not valid link state: %wc\n", link.optionText.front());
  }
  Properties row = LinkRowWithoutState(link, gpo);
  PutLinkState(row, link);
  return row;
}

/// The session must be on the GPO's domain.
Properties ReadLinkRow(const Session& session, const LinkEntry& link) {
  const Text& domainName = session.details().domainName;
  const Text path = session.PathOf(link.DN());
  const Result<DirectoryEntry> gpo = session.Open(path, {u"displayName", u"flags"});
  if (gpo) {
    const Row& values = gpo->attributes();
    return LinkRow(link,
                   {values.GetText(u"displayName").value_or(u"Unnamed GPO!"), domainName, EnableStatusOf(values)});
  }

  const bool isDeleted = gpo.error() == hresult::kNoSuchObject;
  if (!isDeleted) Log(kCourse, "Error in binding to gpo: %0x and gpobindstr is %ws\n", gpo.error(), path);
  Properties row =
      LinkRowWithoutState(link, {isDeleted ? u"The Linked GPO is Deleted" : u"Error in getting GPO Name!", domainName});
  PutLinkKeys(row, kNotAvailableKey, kNotAvailableKey);
  return row;
}

/// Nothing, after a log line, for an entry that is no link.
std::optional<Text> DomainOf(const LinkEntry& link) {
  std::optional<Text> domain = link.Domain();
  if (link.path.empty()) {
    Log(kCourse, "Missing Link Information, current gpo link might have been corrupted!\n");
  } else if (!domain) {
    Log(kCourse, "current gpo link is invalid and gpLinkDNC is %ws\n", domain);
  }
  return domain;
}

void AddLinkRows(GPOManagement& session, const GpLink& links, const Properties& connections, const ArrayList& rows) {
  for (const LinkEntry& link : links.Entries()) {
    Log(kDetail, "one gpo link is %ws\n", link.text);
    const std::optional<Text> domain = DomainOf(link);
    if (!domain) continue;

    if (!EqualsIgnoreCase(*domain, session.details().defaultNamingContext)) {
      const std::optional<Properties> connection = FindDomainConnection(connections, *domain);
      if (!connection) {
        rows.Add(LinkRow(link, {u"GPO Located in non-configured domain!", u"Not Available!"}));
        continue;
      }
      if (!session.Retarget(*connection)) {
        return Log(kCourse, "Failed to initialize with reqDomProp and gpLinkDNC is %ws\n", *domain);
      }
    }
    rows.Add(ReadLinkRow(session, link));
  }
}

// Searches for locations.

/// The last value of an attribute in a location's row, and what stands in for one that cannot be read.
struct LocationColumn {
  TextView attribute;
  TextView fallback;
  LogLevel level;
  NumberFormat missingLine;

  void Put(const Properties& row, TextView key, const Row& location) const {
    const Texts values = location.GetTexts(attribute);
    if (values.empty()) Log(level, missingLine, hresult::kColumnNotSet);
    row.Put(key, values.empty() ? fallback : values.back());
  }
};

constexpr LocationColumn kName{u"name", u"Error in retrieving name of location", kDetail,
                               "Error in retrieving name of location %0x\n"};
constexpr LocationColumn kClass{u"objectClass", u"error", kCourse, "Error in retrieving objectClass %0x\n"};
constexpr LocationColumn kCanonicalName{u"canonicalName", u"Error in retrieving canonical name of location", kDetail,
                                        "Error in retrieving canonical name of location %0x\n"};

struct LocationSearch {
  TextView base;
  Text filter;
  TextView guidKey;
  TextView nameKey;
};

/// Adds a row for each location that is found, which `complete` has finished.
void AddLocationRows(const Session& session, const LocationSearch& search, const ArrayList& rows,
                     FunctionRef<void(const Properties&, const Row&)> complete) {
  const Result<DirectoryEntry> base = session.OpenDN(search.base);
  if (!base) return Log(kCourse, "Error in getting handle to pDirSearch %0x\n", base.error());

  Log(kDetail, "Search query is %ws\n", search.filter);
  const Names attributes{u"objectGUID", u"name", u"canonicalName", u"gpLink", u"objectClass", u"distinguishedName"};
  const SearchEnd end = ForEachRow(base->Find(search.filter, attributes), [&](const Row& location) {
    const std::optional<Guid> guid = GuidOfLocation(location);
    if (!guid) return;
    const Properties row;
    row.Put(search.guidKey, guid->ToString());
    kName.Put(row, search.nameKey, location);
    kClass.Put(row, u"objectClass", location);
    kCanonicalName.Put(row, u"canNameofLoc", location);
    complete(row, location);
    rows.Add(row);
  });
  if (end.IsBrokenOff()) Log(kCourse, "Failed in execute search and filter is %ws\n", search.filter);
}

void PutStateOfLinkTo(TextView gpoDn, const Properties& row, const Row& location) {
  const std::optional<Text> links = location.GetText(kGpLinkAttribute);
  if (!links) {
    Log(kCourse, "Error in retrieving gplink of location: %0x\n", hresult::kColumnNotSet);
    return PutLinkKeys(row, u"tirn.mgmt.gpo_mgmt_prob_getting_link_status",
                       u"tirn.mgmt.gpo_mgmt_prob_getting_enfor_status");
  }
  Log(kDetail, "gplink of location is %ws and required gpodn is %ws\n", *links, gpoDn);
  const std::optional<LinkEntry> link = GpLink(*links).Find(gpoDn);
  if (link && !link->Option()) Log(kDetail, "Invalid link status: %wc", link->optionText);
  PutLinkState(row, link.value_or(LinkEntry()));
}

void GetGPOEnabledLocations(const Session& session, TextView base, const Text& filter, const ArrayList& rows) {
  const LogScope logged(kDetail, "Entered GetAllGPOEnabledObjects for ou&sites function\n",
                        "GetGPO enabled objects finished\n");
  AddLocationRows(session, {base, filter, u"objGuid", u"name"}, rows,
                  [](const Properties& row, const Row& location) { row.Put(u"dn", DNOfLocation(location)); });
}

}  // namespace

std::optional<Properties> GPOManagement::GetLinkedGPODetails(const Text& location, const Properties& connections) {
  const LogScope logged(kDetail, "Entered GetLinkedGPODetails function\n",
                        "About to return from GetLinkedGPODetails function\n");
  Properties result;
  const ArrayList rows = result.ListUnder(u"Results");
  const Text path = PathOfGuid(*this, location);
  const Result<DirectoryEntry> entry =
      OpenLogged(*this, path, {u"gPOptions", u"canonicalName", u"name", u"distinguishedName", kGpLinkAttribute});
  if (!entry) return result;

  PutLocation(result, entry->attributes(), path);
  if (const std::optional<Text> links = entry->attributes().GetText(kGpLinkAttribute)) {
    Log(kDetail, "gplink of %ws is %ws\n", path, *links);
    AddLinkRows(*this, GpLink(*links), connections, rows);
  }
  return result;
}

std::optional<Properties> GPOManagement::GetGPODetails(const Text& gpoDn, bool inSites, const Properties& connection) {
  const LogScope logged(kDetail, "Entered GetGPODetails function\n", "About to return from GetGPODetails function\n");
  Properties result;
  const ArrayList rows = result.ListUnder(u"gpodetails");
  const std::optional<Text> domainName = connection.GetProperty(u"DOMAIN_NAME");
  if (!domainName) connection.RefuseKey(u"DOMAIN_NAME", u"is missing or not a String");
  if (!EqualsIgnoreCase(*domainName, details().domainName) && !Retarget(connection)) {
    Log(kCourse, "Failed to initialize with dispFromDomDetails\n");
    return result;
  }

  const Text filter = inSites ? LinkFilter(kSiteClass, gpoDn)
                              : Concat(u"(|", LinkFilter(kOuClass, gpoDn), LinkFilter(kDomainClass, gpoDn), u")");
  const Text& base = inSites ? details().Require(u"CONFIGURATION_NAMING_CONTEXT") : details().defaultNamingContext;
  AddLocationRows(*this, {base, filter, u"locGuid", u"linkedTo"}, rows,
                  [&](const Properties& row, const Row& location) { PutStateOfLinkTo(gpoDn, row, location); });
  return result;
}

std::optional<ArrayList> GPOManagement::GetAllGPOEnabledObjects() const {
  Log(kDetail, "Entered GetAllGPOEnabledObjects function\n");
  const Text& sites = details().Require(u"CONFIGURATION_NAMING_CONTEXT");
  ArrayList rows;
  GetGPOEnabledLocations(
      *this, details().defaultNamingContext,
      u"(|(&(objectClass=OrganizationalUnit)(objectCategory=OrganizationalUnit)(gPLink=*))(&(objectClass=domainDNS)(objectCategory=domainDNS)(gPLink=*)))",
      rows);
  GetGPOEnabledLocations(*this, sites, u"(&(objectClass=site)(objectCategory=site)(gPLink=*))", rows);
  return rows;
}

}  // namespace vekt
