#include "base/digits.h"
#include "base/filter.h"
#include "core/query_values.h"
#include "search/object_search.h"

namespace vekt {
namespace {

/// Open-ended. The account type is that of the accounts behind trusts.
constexpr TextView kUserClauses = u"(&(objectCategory=person)(objectClass=user)(!(sAMAccountType=805306370))";

bool StartsWithHexEscape(TextView text) { return text.starts_with(u'\\') && LeadingHexByte(text.substr(1)); }

/// Keeps what a user typed from changing the filter around it. Wildcards and "\xx" escapes keep their meaning.
Text EscapeSearchText(TextView text) {
  Text escaped;
  for (; !text.empty(); text.remove_prefix(1)) {
    const TextView character = text.substr(0, 1);
    escaped += character == u"*" || StartsWithHexEscape(text) ? Text(character) : EscapeLdapFilterValue(character);
  }
  return escaped;
}

}  // namespace

void ObjectSearch::QueryPrincipalRows(TextView container, TextView filter, const Listener& listener) const {
  const std::optional<DirectoryEntry> base = OpenBase(container);
  if (!base) return;
  const LogScope logged(kDetail, "\tQuerying the Values Started", "\tQuerying the Values Finished");
  const Names attributes = {u"cn",          u"name",        u"objectClass",    u"distinguishedName", u"objectSID",
                            u"whenCreated", u"whenChanged", u"sAMAccountName", u"objectGUID"};
  GetQueryValues(*this, *base, attributes, filter, listener);
}

void ObjectSearch::SearchUser(const Text& clause, const Listener& listener) const {
  Log(kDetail, "Getting User..");
  QueryPrincipalRows(details().defaultNamingContext, Concat(kUserClauses, clause, u")"), listener);
}

void ObjectSearch::SearchSIDs(const Text& container, const Text& filter, const Listener& listener) const {
  Log(kDetail, "Getting Security Principals..");
  QueryPrincipalRows(container, filter, listener);
  Log(kDetail, "Finished the sid search in the Container : %ws ", container);
}

ArrayList ObjectSearch::GetSecurityPrincipals(const Listener& listener) const {
  Log(kDetail, "\tGetting SecurityPrincipals Started");
  const Text& configuration = details().Require(u"CONFIGURATION_NAMING_CONTEXT");
  const Text accounts = Concat(u"(|", kUserClauses, u")", u"(&(objectCategory=Group)(objectClass=group))",
                               u"(&(objectCategory=computer)(objectClass=computer))", u")");
  QueryPrincipalRows(details().defaultNamingContext, accounts, listener);

  const LogScope logged(kDetail, "Starting the search in Configuration Naming Context",
                        "Finished the search in Configuration Naming Context");
  QueryPrincipalRows(u"CN=WellKnown Security Principals," + configuration, u"objectClass=foreignSecurityPrincipal",
                     listener);
  return {};
}

void ObjectSearch::SearchADObjects(const Text& container, const Text& text, const Listener& listener) const {
  const std::optional<DirectoryEntry> base =
      OpenBase(container, "Object Bind Failed in SearchADObjects, bind str: %ws,error code: %x");
  if (!base) return;
  const Text value = EscapeSearchText(text);
  GetQueryValues(*this, *base, {u"cn", u"objectClass", u"distinguishedName", u"name", u"objectGUID", u"objectSID"},
                 Format("(|(cn=%s)(sAMAccountName=%s)(sn=%s))", value, value, value), listener, GuidBraces::Kept);
}

}  // namespace vekt
