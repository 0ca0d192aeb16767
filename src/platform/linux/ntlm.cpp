#include "platform/ntlm.h"

#include "platform/credentials.h"
#include "platform/ldap.h"

namespace vekt {
namespace {

constexpr Code kLogonDenied = 0x8009030C;
constexpr Code kNoAuthenticatingAuthority = 0x80090311;

/// The root DSE lists the SIDs of the connection's token, the account's own first.
std::optional<Sid> BoundAccount(ldap::Connection& connection) {
  const ldap::SearchReply reply = ldap::Search(
      connection, {.scope = ldap::Scope::Base, .filter = u"(objectClass=*)", .attributes = {u"tokenGroups"}});
  if (reply.entries.empty() || reply.entries.front().attributes.empty()) return std::nullopt;
  const std::vector<Bytes>& sids = reply.entries.front().attributes.front().values;
  return sids.empty() ? std::nullopt : Sid::FromBytes(sids.front());
}

}  // namespace

std::expected<std::optional<Sid>, NtlmFailure> LogOnWithNtlm(const NtlmRequest& request) {
  // Refused as the domain refuses a wrong password.
  if (!CouldBeAccount(request.user, request.domain, request.password)) {
    return std::unexpected(NtlmFailure{NtlmStep::Accept, kLogonDenied});
  }
  auto connection = ldap::Connection::Open({request.server, ldap::kLdapPort, ldap::Protection::Sealed},
                                           {Concat(request.domain, u"\\", request.user), request.password});
  if (connection) return BoundAccount(*connection);
  const bool refused = connection.error().result == ldap::kInvalidCredentials;
  return std::unexpected(NtlmFailure{NtlmStep::Accept, refused ? kLogonDenied : kNoAuthenticatingAuthority});
}

}  // namespace vekt
