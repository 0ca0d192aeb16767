#include "base/dn.h"

#include "base/bytes.h"
#include "base/digits.h"

namespace vekt {
namespace {

constexpr TextView kDomainComponent = u"DC=";

/// The position of the first comma that is not escaped, or the DN's length.
size_t EndOfFirstRdn(TextView dn) {
  for (size_t at = 0; at < dn.size(); at += dn[at] == u'\\' ? 2 : 1) {
    if (dn[at] == u',') return at;
  }
  return dn.size();
}

TextView AfterFirstRdn(TextView dn) {
  const size_t next = dn.find_first_not_of(u' ', EndOfFirstRdn(dn) + 1);
  return next == Text::npos ? TextView() : dn.substr(next);
}

std::optional<Text> GetDNPartFrom(TextView dn, TextView attributePrefix) {
  for (dn = AfterFirstRdn(dn); !dn.empty(); dn = AfterFirstRdn(dn)) {
    if (StartsWithIgnoreCase(dn, attributePrefix)) return Text(dn);
  }
  return std::nullopt;
}

/// Consumes a run of "\xx", which together spell UTF-8.
Bytes TakeEscapedBytes(TextView& value) {
  Bytes bytes;
  for (; value.starts_with(u'\\'); value.remove_prefix(3)) {
    const std::optional<uint8_t> byte = LeadingHexByte(value.substr(1));
    if (!byte) break;
    bytes.push_back(*byte);
  }
  return bytes;
}

Text UnescapeRdnValue(TextView value) {
  Text text;
  while (!value.empty()) {
    if (const Bytes bytes = TakeEscapedBytes(value); !bytes.empty()) {
      text += FromUtf8Bytes(bytes);
      continue;
    }
    if (value.front() == u'\\' && value.size() > 1) value.remove_prefix(1);
    text += value.front();
    value.remove_prefix(1);
  }
  return text;
}

}  // namespace

Text EscapeADsPath(TextView dn) {
  Text escaped;
  escaped.reserve(dn.size());
  while (!dn.empty()) {
    const TextView token = dn.substr(0, dn.front() == u'\\' ? 2 : 1);
    escaped += token.back() == u'/' ? u"\\2F" : token;
    dn.remove_prefix(token.size());
  }
  return escaped;
}

Text LdapPath(TextView server, TextView dn) { return Concat(u"LDAP://", server, u'/', EscapeADsPath(dn)); }
Text CatalogPath(TextView server, TextView dn) { return Concat(u"GC://", server, u'/', EscapeADsPath(dn)); }

Text GuidName(TextView guid) { return Concat(u"<GUID=", guid, u'>'); }
Text SidName(TextView sid) { return Concat(u"<SID=", sid, u'>'); }

bool IsDNInDomain(TextView domainDn, TextView dn) {
  const std::optional<Text> domainPart = GetDomainPartOfDN(dn);
  return domainPart && EqualsIgnoreCase(*domainPart, domainDn);
}

std::optional<Text> GetDomainPartOfDN(TextView dn) { return GetDNPartFrom(dn, kDomainComponent); }
std::optional<Text> GetContainerPartOfDN(TextView dn) { return GetDNPartFrom(dn, u"CN="); }

Texts SplitDN(TextView dn) {
  Texts components;
  for (; !dn.empty(); dn = AfterFirstRdn(dn)) components.push_back(FirstRdn(dn));
  return components;
}

Text FirstRdn(TextView dn) { return Text(dn.substr(0, EndOfFirstRdn(dn))); }
Text ParentDN(TextView dn) { return Text(AfterFirstRdn(dn)); }

Text FirstRdnValue(TextView dn) {
  const TextView rdn = dn.substr(0, EndOfFirstRdn(dn));
  const size_t equals = rdn.find(u'=');
  return UnescapeRdnValue(equals == Text::npos ? rdn : rdn.substr(equals + 1));
}

Text EscapeRdnValue(TextView value) {
  constexpr TextView kSpecial = u",+\"\\<>;=#";
  Text escaped;
  for (size_t at = 0; at < value.size(); ++at) {
    const char16_t unit = value[at];
    if (unit < u' ') {
      escaped += u'\\' + ToUpper(BytesToHexString(Bytes{static_cast<uint8_t>(unit)}));
      continue;
    }
    if (kSpecial.contains(unit) || (unit == u' ' && (at == 0 || at + 1 == value.size()))) escaped += u'\\';
    escaped += unit;
  }
  return escaped;
}

Text DnsNameOfDN(TextView dn) {
  // Only the closing run counts: the directory names DNS zones and nodes "DC=" too.
  Texts labels;
  for (; !dn.empty(); dn = AfterFirstRdn(dn)) {
    if (StartsWithIgnoreCase(dn, kDomainComponent)) {
      labels.push_back(FirstRdnValue(dn));
    } else {
      labels.clear();
    }
  }
  return Join(labels, u".");
}

Text DNOfDnsName(TextView dnsName) {
  Texts components;
  for (const Text& label : Split(dnsName, u'.')) {
    if (!label.empty()) components.push_back(Concat(kDomainComponent, EscapeRdnValue(label)));
  }
  return Join(components, u",");
}

}  // namespace vekt
