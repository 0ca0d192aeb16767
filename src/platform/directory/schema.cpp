#include "platform/directory/schema.h"

#include "base/filter.h"
#include "platform/directory/attribute_names.h"

namespace vekt::directory {
namespace {

using enum ValueType;

struct NamesOfType {
  ValueType type;
  TextView names;
};

constexpr NamesOfType kBaseSchema[] = {
    {Dn, u"distinguishedName managedBy manager member memberOf nCName objectCategory"},
    {CaseIgnoreString,
     u"attributeSyntax canonicalName cn company department description displayName dNSHostName dnsRoot givenName "
     u"lDAPDisplayName mail msDS-PrincipalName name nETBIOSName objectClass ou sAMAccountName sn telephoneNumber title "
     u"userPrincipalName"},
    {Integer, u"groupType primaryGroupID primaryGroupToken sAMAccountType userAccountControl"},
    {LargeInteger, u"accountExpires lastLogon lastLogonTimestamp lockoutTime pwdLastSet"},
    {OctetString, u"objectGUID objectSid oMObjectClass sIDHistory tokenGroups"},
    {UtcTime, u"whenChanged whenCreated"},
    {SecurityDescriptor, u"nTSecurityDescriptor"},
};

constexpr NamesOfType kRootDseSchema[] = {
    {Dn,
     u"configurationNamingContext defaultNamingContext dsServiceName namingContexts rootDomainNamingContext "
     u"schemaNamingContext serverName subschemaSubentry"},
    {Integer, u"domainControllerFunctionality domainFunctionality forestFunctionality supportedLDAPVersion"},
    {LargeInteger, u"highestCommittedUSN"},
    {Boolean, u"isGlobalCatalogReady isSynchronized"},
    {OctetString, u"tokenGroups"},
    {UtcTime, u"currentTime"},
};

/// By the last number of an `attributeSyntax`, 2.5.5.1 to 2.5.5.17.
constexpr ValueType kSyntaxes[] = {Dn,
                                   CaseIgnoreString,
                                   CaseExactString,
                                   CaseIgnoreString,
                                   PrintableString,
                                   NumericString,
                                   DnWithBinary,
                                   Boolean,
                                   Integer,
                                   OctetString,
                                   UtcTime,
                                   CaseIgnoreString,
                                   CaseIgnoreString,
                                   DnWithString,
                                   SecurityDescriptor,
                                   LargeInteger,
                                   OctetString};
constexpr TextView kSyntaxArc = u"2.5.5.";

/// The `oMObjectClass` of OR-Name and Access-Point, which share their syntax with the two compound DN forms but are
/// plain text.
constexpr TextView kTextObjectClasses[] = {u"56060102050b1d", u"2b0c0287731c00853e"};

TextMap<ValueType> Index(std::span<const NamesOfType> table) {
  TextMap<ValueType> types;
  for (const auto& [type, names] : table) {
    for (Text& name : Split(names, u' ')) types.emplace(std::move(name), type);
  }
  return types;
}

std::optional<ValueType> Lookup(const TextMap<ValueType>& types, TextView name) {
  const auto found = types.find(name);
  return found != types.end() ? std::optional(found->second) : std::nullopt;
}

ValueType TypeDefinedBy(const Row& definition) {
  const Text objectClass = BytesToHexString(definition.GetBytes(u"oMObjectClass").value_or(ByteView()));
  if (IsAnyOfIgnoreCase(objectClass, kTextObjectClasses)) return CaseIgnoreString;

  const Text syntax = definition.GetText(u"attributeSyntax").value_or(u"");
  const int64_t number = syntax.starts_with(kSyntaxArc) ? LeadingInt64(syntax.substr(kSyntaxArc.size())) : 0;
  return number >= 1 && number <= std::ssize(kSyntaxes) ? kSyntaxes[number - 1] : ProviderSpecific;
}

}  // namespace

std::optional<ValueType> Schema::TypeOf(TextView name) const {
  static const TextMap<ValueType> kBaseTypes = Index(kBaseSchema);
  name = WithoutOptions(name);
  const std::optional<ValueType> type = Lookup(kBaseTypes, name);
  return type ? type : Lookup(learned_, name);
}

Names Schema::Missing(std::span<const ldap::Entry> entries, const Names& requested) const {
  TextSet missing;
  const auto note = [&](TextView name) {
    if (!TypeOf(name) && IsAttributeName(name)) missing.emplace(WithoutOptions(name));
  };
  for (const ldap::Entry& entry : entries) {
    if (entry.dn.empty()) continue;
    for (const ldap::Attribute& attribute : entry.attributes) {
      if (!attribute.values.empty()) note(attribute.name);
    }
  }
  if (missing.empty()) return {};
  for (const Text& name : requested) note(name);
  return {missing.begin(), missing.end()};
}

ldap::SearchRequest Schema::LookupRequest(const Text& schemaContext, std::span<const Text> names) {
  return {.base = schemaContext,
          .scope = ldap::Scope::OneLevel,
          .filter = Concat(u"(|", EqualityClauses(u"lDAPDisplayName", names), u")"),
          .attributes = {u"lDAPDisplayName", u"attributeSyntax", u"oMObjectClass"}};
}

void Schema::Learn(std::span<const Text> names, std::span<const Row> definitions) {
  for (const Row& definition : definitions) {
    learned_[definition.GetText(u"lDAPDisplayName").value_or(u"")] = TypeDefinedBy(definition);
  }
  for (const Text& name : names) learned_.emplace(name, ProviderSpecific);
}

ValueType RootDseTypeOf(TextView name) {
  static const TextMap<ValueType> kTypes = Index(kRootDseSchema);
  return Lookup(kTypes, WithoutOptions(name)).value_or(CaseIgnoreString);
}

}  // namespace vekt::directory
