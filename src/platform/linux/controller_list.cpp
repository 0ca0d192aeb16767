// A controller of the domain is asked, as the process, for what Windows asks it over RPC: the server objects of the
// configuration partition whose directory service holds the domain's partition. DNS need not know them all.
#include "platform/controller_list.h"

#include <algorithm>

#include "base/dn.h"
#include "base/filter.h"
#include "platform/directory/codes.h"
#include "platform/ldap.h"
#include "platform/locator.h"

namespace vekt {
namespace {

Status Win32StatusOf(const ldap::Outcome& outcome) {
  // As the RPC binding fails when its server cannot be reached.
  if (outcome.result == ldap::kServerDown) return win32::kRpcServerUnavailable;
  return win32::FromHresult(directory::ToStatus(outcome).code());
}

/// The first value, as text; empty when the entry lacks the attribute.
Text FirstText(const ldap::Entry& entry, TextView name) {
  for (const ldap::Attribute& attribute : entry.attributes) {
    if (EqualsIgnoreCase(attribute.name, name) && !attribute.values.empty()) {
      return FromUtf8Bytes(attribute.values.front());
    }
  }
  return {};
}

}  // namespace

std::expected<Texts, ControllerListFailure> ListControllers(const Text& domain) {
  const auto failure = [](bool duringBind, const ldap::Outcome& outcome) {
    return std::unexpected(ControllerListFailure{.duringBind = duringBind, .status = Win32StatusOf(outcome)});
  };

  const Result<LocatedController> located = LocateController({.domain = domain, .form = LocatorQuery::Form::Dns});
  if (!located) return std::unexpected(ControllerListFailure{.duringBind = true, .status = located.error()});
  auto connection = ldap::Connection::Open(
      {GetTextAfterLast(located->name, u'\\'), ldap::kLdapPort, ldap::Protection::Sealed}, Credentials());
  if (!connection) return failure(true, connection.error());

  // The located controller belongs to the domain, so its own naming contexts are the ones to look in.
  const ldap::SearchReply root =
      ldap::Search(*connection, {.scope = ldap::Scope::Base,
                                 .filter = u"(objectClass=*)",
                                 .attributes = {u"defaultNamingContext", u"configurationNamingContext"}});
  if (!root.outcome.ok()) return failure(false, root.outcome);
  if (root.entries.empty()) return failure(false, ldap::Outcome{ldap::kNoSuchAttribute});
  const Text domainDn = FirstText(root.entries.front(), u"defaultNamingContext");
  const Text sites = Concat(u"CN=Sites,", FirstText(root.entries.front(), u"configurationNamingContext"));

  // A read-only controller holds the partition as a full replica, not as a master.
  const Text held = EscapeLdapFilterValue(domainDn);
  const ldap::SearchReply agents =
      ldap::Search(*connection, {.base = sites,
                                 .filter = Concat(u"(&(objectClass=nTDSDSA)(|(msDS-hasMasterNCs=", held,
                                                  u")(hasMasterNCs=", held, u")(msDS-hasFullReplicaNCs=", held, u")))"),
                                 .attributes = {u"1.1"}});
  if (!agents.outcome.ok()) return failure(false, agents.outcome);
  const ldap::SearchReply servers =
      ldap::Search(*connection, {.base = sites, .filter = u"(objectClass=server)", .attributes = {u"dNSHostName"}});
  if (!servers.outcome.ok()) return failure(false, servers.outcome);

  // Each directory service is a child of its server.
  Texts hosts;
  for (const ldap::Entry& agent : agents.entries) {
    const auto server = std::ranges::find_if(
        servers.entries, [&](const ldap::Entry& entry) { return EqualsIgnoreCase(entry.dn, ParentDN(agent.dn)); });
    hosts.push_back(server != servers.entries.end() ? FirstText(*server, u"dNSHostName") : Text());
  }
  return hosts;
}

}  // namespace vekt
