// Distinguished names.
#pragma once

#include <optional>

#include "base/text.h"

namespace vekt {

/// Writes each "/" as "\2F", for a DN in a bind path. An already escaped "\/" becomes "\2F" too, and "\2F" stays.
Text EscapeADsPath(TextView dn);
/// The bind path of an object on a server's plain port, and in its global catalog.
Text LdapPath(TextView server, TextView dn);
Text CatalogPath(TextView server, TextView dn);
/// "<GUID=...>" and "<SID=...>", which may stand in place of a DN.
Text GuidName(TextView guid);
Text SidName(TextView sid);

/// Whether the DN's domain part is `domainDn`. The domain's own DN and objects of child domains are outside.
bool IsDNInDomain(TextView domainDn, TextView dn);
/// From the first "DC=" that follows a separating comma: "CN=Ann,DC=corp,DC=com" gives "DC=corp,DC=com".
std::optional<Text> GetDomainPartOfDN(TextView dn);
/// From the first "CN=" that follows a separating comma: "CN=Ann,CN=Users,DC=corp" gives "CN=Users,DC=corp".
std::optional<Text> GetContainerPartOfDN(TextView dn);

/// The components, still escaped. Escaped commas do not separate.
Texts SplitDN(TextView dn);
/// The first component, still escaped, and the rest.
Text FirstRdn(TextView dn);
Text ParentDN(TextView dn);
/// The unescaped value of the first component: "CN=Lee\, Ann,DC=corp" gives "Lee, Ann".
Text FirstRdnValue(TextView dn);
/// Makes any text safe as the value of one component.
Text EscapeRdnValue(TextView value);

/// "CN=Ann,DC=corp,DC=com" gives "corp.com"; "corp.com" gives "DC=corp,DC=com".
Text DnsNameOfDN(TextView dn);
Text DNOfDnsName(TextView dnsName);

}  // namespace vekt
