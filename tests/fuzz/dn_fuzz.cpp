// Distinguished names and bind paths.

#include "base/dn.h"
#include "fuzz/target.h"
#include "platform/directory/bind_path.h"

namespace vekt::fuzz {
namespace {

using directory::BindPath;
using directory::ToLdapName;

/// The name that the server is asked for, when the path must lead to dc1.
std::optional<Text> NameOnTheWire(TextView text) {
  const std::optional<BindPath> path = BindPath::Parse(text);
  REQUIRE(path && path->host == u"dc1" && path->port == 0);
  return ToLdapName(path->object);
}

// Any text, once escaped, must act as a single component: a comma or an equals sign in it splits
// nothing, and the value comes back unchanged, both from the DN and by way of a bind path.
void CheckAsValue(TextView value) {
  const Text rdn = Concat(u"CN=", EscapeRdnValue(value));
  const Text dn = Concat(rdn, u",DC=corp,DC=com");
  REQUIRE(SplitDN(dn) == Texts{rdn, u"DC=corp", u"DC=com"});
  REQUIRE(FirstRdnValue(dn) == value);
  // The parent of the new name is the domain itself, so no container lies between them.
  REQUIRE(IsDNInDomain(u"DC=corp,DC=com", dn) && !GetContainerPartOfDN(dn));
  REQUIRE(NameOnTheWire(u"LDAP://dc1/" + EscapeADsPath(dn)) == dn);
  REQUIRE(NameOnTheWire(BindPath{.host = u"dc1"}.PathOf(dn)) == dn);

  // Empty labels do not survive the way through a DN: "a..b" splits into "a", "" and "b", and must
  // come back as "a.b".
  Texts labels = Split(value, u'.');
  std::erase(labels, Text());
  REQUIRE(DnsNameOfDN(DNOfDnsName(value)) == Join(labels, u"."));
}

// Here the text is taken as a DN without any escaping, so it may be malformed. The functions must
// still agree with each other: the first RDN followed by the parts of the parent is the same as
// the parts of the whole.
void CheckAsDN(TextView dn) {
  Texts components = SplitDN(ParentDN(dn));
  if (!dn.empty()) components.insert(components.begin(), FirstRdn(dn));
  REQUIRE(SplitDN(dn) == components);
  REQUIRE(dn.ends_with(GetDomainPartOfDN(dn).value_or(u"")));

  const Text escaped = EscapeADsPath(dn);
  REQUIRE(!escaped.contains(u'/') && EscapeADsPath(escaped) == escaped);
  // Escaping may change how a component is spelled, so only the number of components and the
  // unescaped first value are compared.
  REQUIRE(SplitDN(escaped).size() == components.size());
  REQUIRE(FirstRdnValue(escaped) == FirstRdnValue(dn));
  REQUIRE(NameOnTheWire(u"LDAP://dc1/" + escaped) == ToLdapName(dn));
  REQUIRE(NameOnTheWire(BindPath{.host = u"dc1"}.PathOf(dn)) == ToLdapName(dn));
}

// Putting another object into a parsed path must keep the rest of it: the kind of server, the host
// and the port.
void CheckAsPath(TextView text) {
  const std::optional<BindPath> path = BindPath::Parse(text);
  if (!path) return;
  REQUIRE(text.ends_with(path->object));
  const std::optional<BindPath> other = BindPath::Parse(path->PathOf(u"DC=corp"));
  REQUIRE(other && other->object == u"DC=corp");
  REQUIRE(other->globalCatalog == path->globalCatalog && other->host == path->host && other->port == path->port);
}

}  // namespace

std::vector<Bytes> Seeds() {
  return TextSeeds({uR"(CN=Lee\, Ann\0ADEL:\C3\A9, OU=a/b\2Fc\\,DC=corp,DC=com)", u" #a+b;<c>=\"d\" ", u"corp.com",
                    u"LDAP://dc1.corp.com:636/OU=a,DC=corp", u"GC://[::1]:3268/<SID=0100>", u"LDAP://RootDSE",
                    u"<GUID={bf967a86-0de6-11d0-a285-00aa003049e2}>"});
}

void Check(ByteView input) {
  const Text text = AsText(input);
  CheckAsValue(text);
  CheckAsDN(text);
  CheckAsPath(text);
}

}  // namespace vekt::fuzz
