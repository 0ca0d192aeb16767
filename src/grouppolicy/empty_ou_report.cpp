// OUs whose links apply to nobody.
#include "base/dn.h"
#include "core/binds.h"
#include "core/java/server.h"
#include "grouppolicy/gpo_reports.h"
#include "grouppolicy/link_resolver.h"

namespace vekt {
namespace {

/// False also when the directory does not say.
bool HasNoSecurityPrincipals(const Session& session, TextView dn) {
  const std::optional<DirectoryEntry> ou = BindDirectorySearch(session, dn);
  if (!ou) return false;
  Search search = ou->Find(u"(&(objectCategory=*)(objectClass=*)(objectSid=*))", {}, {.sizeLimit = 1});
  if (search.Next() != nullptr || !search.status().ok()) return false;
  Log(kDetail, "%ws OU not contains any Security Principals", EscapeADsPath(dn));
  return true;
}

void SendLinksOf(const Properties& ou, LinkResolver& resolver, const Listener& listener) {
  for (const ResolvedLink& link : resolver.GetGPOsFromGPLink(ou)) {
    const Properties row = ou.Clone();
    row.PutList(u"gpoLinkStatus", link.entry.optionText);
    row.PutAll(*link.gpo);
    listener.AddRow(row);
  }
}

}  // namespace

void GPOReports::GetEmptyOUsWithGPOS(const Names& attributes, const Listener& listener) {
  const LogScope logged(kCourse, "GetEmptyOUsWithGPOS started ", "GetEmptyOUsWithGPOS completed ");
  details().Require(u"DOMAIN_DNS_NAME");
  const std::optional<DirectoryEntry> domain = BindDirectorySearch(*this, details().defaultNamingContext);
  if (!domain) return;

  const ArrayList ous =
      ReadContainerRows(*domain, u"(&(objectCategory=OrganizationalUnit)(objectClass=organizationalUnit)(gPLink=*))");
  const Properties ousByDn;
  const auto dns = SortOUPropList(ous, ousByDn).As<ArrayList>();
  LinkResolver resolver(*this, *domain, {attributes});
  for (size_t position = 0; position < dns.Size() && !listener.IsCompleted();) {
    const size_t count = dns.Size();
    const auto dn = dns.Get<Text>(position);
    if (HasNoSecurityPrincipals(*this, dn)) {
      SendLinksOf(ousByDn.Get<Properties>(dn), resolver, listener);
    } else {
      RemoveParentOus(dn, dns);
    }
    // When Java has taken this OU out of the list, the next one has moved into its place.
    if (dns.Size() >= count) ++position;
  }
}

}  // namespace vekt
