#include "platform/directory/bind_path.h"

#include <algorithm>

#include "base/guid.h"

namespace vekt::directory {
namespace {

constexpr TextView kLdapPrefix = u"LDAP://";
constexpr TextView kCatalogPrefix = u"GC://";
constexpr TextView kGuidPrefix = u"<GUID=";

bool IsHostName(TextView host) {
  constexpr TextView kForbidden = u"\"#%,/<>?@[\\]";
  return !host.empty() && std::ranges::none_of(host, [&](char16_t c) { return c <= u' ' || kForbidden.contains(c); });
}

/// Reads "host", "host:port" or "[IPv6 address]:port".
bool ParseServer(TextView server, BindPath& path) {
  const bool bracketed = server.starts_with(u'[');
  const size_t hostEnd = server.find(bracketed ? u']' : u':');
  if (bracketed && hostEnd == TextView::npos) return false;
  path.host = bracketed ? server.substr(1, hostEnd - 1) : server.substr(0, hostEnd);
  if (!IsHostName(path.host)) return false;

  const TextView rest = server.substr(path.host.size() + (bracketed ? 2 : 0));
  if (rest.empty()) return true;
  const int64_t port = rest.starts_with(u':') ? ParseInteger(rest.substr(1)).value_or(0) : 0;
  path.port = static_cast<uint16_t>(port);
  return port > 0 && port <= UINT16_MAX;
}

Text UnescapeSlashes(TextView dn) {
  Text plain;
  for (size_t at = 0; at < dn.size();) {
    const TextView rest = dn.substr(at);
    const size_t length = rest[0] != u'\\' ? 1 : StartsWithIgnoreCase(rest, u"\\2F") ? 3 : 2;
    plain += length == 3 || rest.starts_with(u"\\/") ? u"/" : rest.substr(0, length);
    at += length;
  }
  return plain;
}

}  // namespace

std::optional<BindPath> BindPath::Parse(TextView text) {
  BindPath path{.globalCatalog = StartsWithIgnoreCase(text, kCatalogPrefix)};
  if (!path.globalCatalog && !StartsWithIgnoreCase(text, kLdapPrefix)) return std::nullopt;
  text.remove_prefix((path.globalCatalog ? kCatalogPrefix : kLdapPrefix).size());

  const TextView first = text.substr(0, text.find(u'/'));
  if (text.empty() || first.contains(u'=') || EqualsIgnoreCase(text, kRootDse)) {
    path.object = text;
    return path;
  }
  if (!ParseServer(first, path)) return std::nullopt;
  if (first.size() < text.size()) path.object = text.substr(first.size() + 1);
  return path;
}

ldap::Endpoint BindPath::ToEndpoint(BindFlags flags) const {
  if ((flags & kUseEncryption) != 0 || port == ldap::kLdapTlsPort || port == ldap::kCatalogTlsPort) {
    return {host, port != 0 ? port : globalCatalog ? ldap::kCatalogTlsPort : ldap::kLdapTlsPort, ldap::Protection::Tls};
  }
  const bool sealed = (flags & (kUseSigning | kUseSealing)) != 0;
  return {host,
          port != 0       ? port
          : globalCatalog ? ldap::kCatalogPort
                          : ldap::kLdapPort,
          sealed ? ldap::Protection::Sealed : ldap::Protection::Negotiated};
}

Text BindPath::PathOf(TextView dn) const {
  Text server = host.contains(u':') ? Concat(u"[", host, u"]") : host;
  if (port != 0) server += Concat(u":", ToDecimal(port));
  return Concat(globalCatalog ? kCatalogPrefix : kLdapPrefix, server, server.empty() || dn.empty() ? u"" : u"/",
                ReplaceAll(UnescapeSlashes(dn), u"/", u"\\/"));
}

std::optional<Text> ToLdapName(TextView object) {
  if (object.contains(u'\0')) return std::nullopt;
  if (StartsWithIgnoreCase(object, kGuidPrefix) && object.ends_with(u'>')) {
    const TextView digits = object.substr(kGuidPrefix.size(), object.size() - kGuidPrefix.size() - 1);
    if (const std::optional<Guid> guid = Guid::Parse(digits)) return Concat(kGuidPrefix, guid->ToBareString(), u">");
  }
  return UnescapeSlashes(object);
}

}  // namespace vekt::directory
