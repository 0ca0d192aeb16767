#include "platform/directory/name_forms.h"

#include "base/dn.h"
#include "base/filter.h"

namespace vekt {
namespace {

Result<Text> TextOf(const Result<Row>& row, TextView attribute) {
  if (!row) return Fail(row.error() == hresult::kNoSuchObject ? hresult::kNameNotFound : row.error());
  std::optional<Text> text = row->GetText(attribute);
  if (!text) return Fail(hresult::kNameNotFound);
  return std::move(*text);
}

/// One attribute of the first object below `base` that matches.
Result<Text> FindText(const DirectoryEntry& server, TextView base, const Text& filter, TextView attribute) {
  const Result<DirectoryEntry> container = server.Open(base);
  if (!container) return Fail(container.error());
  Search search = container->Find(filter, {Text(attribute)}, {.pageSize = 0});
  if (const Row* row = search.Next()) return TextOf(*row, attribute);
  return Fail(search.status().ok() ? hresult::kNameNotFound : search.status());
}

/// One attribute of the cross-reference of a domain of the forest.
Result<Text> FindDomain(const DirectoryEntry& server, const Text& condition, TextView attribute) {
  const Result<Text> configuration = server.NamingContext(u"configurationNamingContext");
  if (!configuration) return configuration;
  return FindText(server, u"CN=Partitions," + *configuration, Concat(u"(&(nETBIOSName=*)", condition, u")"), attribute);
}

}  // namespace

Result<Text> CanonicalNameOf(const DirectoryEntry& server, TextView dn) {
  return TextOf(server.ReadObject(dn, {u"canonicalName"}), u"canonicalName");
}

Result<Text> Nt4NameOf(const DirectoryEntry& server, TextView dn) {
  const Result<Row> object = server.ReadObject(dn, {u"objectClass", u"sAMAccountName"});
  const bool isDomain = object && object->HasClass(u"domainDNS");
  const Result<Text> account = isDomain ? Text() : TextOf(object, u"sAMAccountName");
  if (!account) return account;

  const Text domain = isDomain ? object->dn : GetDomainPartOfDN(object->dn).value_or(u"");
  const Result<Text> flatName =
      FindDomain(server, Concat(u"(nCName=", EscapeLdapFilterValue(domain), u")"), u"nETBIOSName");
  if (!flatName) return flatName;
  return Concat(*flatName, u"\\", *account);
}

Result<Text> DNOfNt4Name(const DirectoryEntry& server, TextView nt4Name) {
  const size_t separator = nt4Name.find(u'\\');
  if (separator == 0 || separator == TextView::npos) return Fail(hresult::kNameNotFound);
  const Text domainName = EscapeLdapFilterValue(nt4Name.substr(0, separator));
  const Text account = EscapeLdapFilterValue(nt4Name.substr(separator + 1));

  const Result<Text> domain =
      FindDomain(server, Concat(u"(|(nETBIOSName=", domainName, u")(dnsRoot=", domainName, u"))"), u"nCName");
  if (!domain || account.empty()) return domain;
  return FindText(server, *domain, Concat(u"(sAMAccountName=", account, u")"), u"distinguishedName");
}

}  // namespace vekt
