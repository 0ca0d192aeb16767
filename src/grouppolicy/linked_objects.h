// The locations that link a GPO.
#pragma once

#include "core/session.h"

namespace vekt {

inline constexpr TextView kLinkedObjectsKey = u"GPOLinkedObjects";

// The conditions that select one class of location.
inline constexpr TextView kOuClass = u"(objectClass=OrganizationalUnit)(objectCategory=OrganizationalUnit)";
inline constexpr TextView kDomainClass = u"(objectClass=domainDNS)(objectCategory=domainDNS)";
inline constexpr TextView kSiteClass = u"(objectClass=site)(objectCategory=site)";

/// Selects the locations of one class whose `gPLink` mentions the GPO; or those of all three.
Text LinkFilter(TextView locationClass, TextView gpoDn);
Text BuildGPLinkFilter(TextView gpoDn);

struct LinkedObjects {
  Texts canonicalNames;
  /// False when the search failed, so that there may be more.
  bool isComplete = false;
};

/// Runs one of those filters. A failure is logged with `brokenOff`.
LinkedObjects FindLinkedObjects(const Session& session, const DirectoryEntry& base, TextView filter,
                                NumberFormat brokenOff);

/// Logs the path of the partition that holds the sites, and opens it.
Result<DirectoryEntry> OpenConfiguration(const Session& session);

/// Puts the canonical names of the locations that link the GPO into the row: those of `domain`, then the sites.
void GetGroupPolicyLinkedObjects(const Session& session, const DirectoryEntry& domain, TextView gpoDn,
                                 const Properties& row);

}  // namespace vekt
