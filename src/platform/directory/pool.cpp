#include "platform/directory/pool.h"

#include "platform/directory/codes.h"
#include "platform/system.h"

namespace vekt::directory {
namespace {

constexpr int64_t kOutageTicks = 5 * FileTime::kTicksPerMinute;
/// A failure that comes sooner may be a passing one, and costs little to meet again.
constexpr int64_t kLongWaitTicks = FileTime::kTicksPerSecond;

/// A controller closes a connection after fifteen idle minutes, and some firewalls forget one after four.
constexpr int64_t kIdleLimitTicks = 3 * FileTime::kTicksPerMinute;
constexpr int64_t kKeepAliveTicks = FileTime::kTicksPerMinute;

int64_t IdleTicks(const Link& link) { return Now().ticks - link.lastUsed.ticks; }

/// A request is never sent twice, so it is not entrusted to a connection that may have been closed meanwhile.
bool IsSpent(const std::shared_ptr<Link>& link) { return link->broken || IdleTicks(*link) > kIdleLimitTicks; }

bool IsSamePort(const ldap::Endpoint& a, const ldap::Endpoint& b) {
  return a.port == b.port && EqualsIgnoreCase(a.host, b.host);
}

bool Serves(const Link& link, const ldap::Endpoint& endpoint, const Credentials& credentials) {
  return IsSamePort(link.endpoint, endpoint) && link.credentials == credentials &&
         link.connection.protection() >= endpoint.protection;
}

bool HoldsNul(const Credentials& credentials) {
  return credentials.user && (credentials.user->contains(u'\0') || credentials.password.contains(u'\0'));
}

}  // namespace

Status Link::Conclude(const ldap::Outcome& outcome) {
  const int result = outcome.result;
  // These come from the client library, and leave the stream in an unknown state.
  if (result >= ldap::kServerDown && result <= ldap::kTimeout) broken = true;
  lastUsed = Now();
  return ToStatus(outcome);
}

ldap::SearchReply Link::Search(const ldap::SearchRequest& request, int limitSeconds) {
  return ldap::Search(connection, request, limitSeconds);
}

void Link::KeepAlive() {
  if (broken || IdleTicks(*this) < kKeepAliveTicks) return;
  const ldap::SearchRequest root{.scope = ldap::Scope::Base, .filter = u"(objectClass=*)", .attributes = {u"1.1"}};
  static_cast<void>(Conclude(Search(root).outcome));
}

Result<std::shared_ptr<Link>> Pool::Acquire(const ldap::Endpoint& endpoint, const Credentials& credentials, Use use) {
  std::erase_if(links_, IsSpent);

  // A request on a paging connection queues behind the page that is on its way, so an idle one is better.
  std::shared_ptr<Link> paging;
  for (const std::shared_ptr<Link>& link : links_) {
    if (!Serves(*link, endpoint, credentials)) continue;
    if (!link->paging) return link;
    paging = link;
  }
  if (paging != nullptr && use == Use::SingleRequest) return paging;
  return Connect(endpoint, credentials);
}

Result<std::shared_ptr<Link>> Pool::Connect(const ldap::Endpoint& endpoint, const Credentials& credentials) {
  // The client libraries would stop reading at a NUL, and log on with what precedes it.
  if (HoldsNul(credentials) || !credentials.CouldLogOn()) return Fail(ToStatus(ldap::kInvalidCredentials));
  if (endpoint.host.contains(u'\0')) return Fail(ToStatus(ldap::kServerDown));

  const FileTime start = Now();
  std::erase_if(outages_, [&](const Outage& outage) { return outage.until < start; });
  for (const Outage& outage : outages_) {
    const bool sameKind =
        (outage.endpoint.protection == ldap::Protection::Tls) == (endpoint.protection == ldap::Protection::Tls);
    if (sameKind && IsSamePort(outage.endpoint, endpoint)) return Fail(outage.status);
  }

  auto connection = ldap::Connection::Open(endpoint, credentials);
  if (connection) {
    return links_.emplace_back(std::make_shared<Link>(Link{
        .endpoint = endpoint, .credentials = credentials, .connection = std::move(*connection), .lastUsed = Now()}));
  }

  const Status status = ToStatus(connection.error());
  const bool unreachable = status == hresult::kServerDown || status.ldapResult() == ldap::kTimeout;
  if (const FileTime end = Now(); unreachable && end.ticks - start.ticks >= kLongWaitTicks) {
    outages_.push_back({endpoint, FileTime{end.ticks + kOutageTicks}, status});
  }
  return Fail(status);
}

}  // namespace vekt::directory
