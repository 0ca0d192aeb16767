#include "core/account_lookup.h"

#include "base/lru_cache.h"
#include "core/java/server.h"

namespace vekt {
namespace {

constexpr size_t kRememberedAccounts = 4096;
constexpr Code kTrustedDomainFailure = 1788;
constexpr Code kTrustedRelationshipFailure = 1789;

/// By host and SID.
struct AccountCache : LruCache<Text, Result<Account>, HashIgnoringCase, EqualIgnoringCase> {
  AccountCache() : LruCache(kRememberedAccounts) {}
};

/// Other failures may pass, or depend on whom the thread impersonates.
bool IsLasting(const Status& status) {
  return status.ok() || status == win32::kNoneMapped || status == kTrustedDomainFailure ||
         status == kTrustedRelationshipFailure;
}

TextView LookupHost(const Session& session) {
  const ServerDetails& details = session.details();
  return details.accountLookupStatus == AccountLookupStatus::Local ? TextView() : details.chosenDC;
}

Result<Account> InDomainOf(const Session& session, FunctionRef<Result<Account>(const MachineDomain&)> lookUp) {
  const ServerDetails& details = session.details();
  const auto open = [&](TextView dnsName) {
    if (dnsName.empty()) return session.OpenDomain();
    return session.directory().Open(Concat(u"LDAP://", dnsName), details.credentials, kSecureAuthentication);
  };
  return lookUp({.controller = details.chosenDC, .flatName = details.domainFlatName, .open = open});
}

Result<Account> Ask(const Session& session, TextView host, const Sid& sid) {
  if (!IsSidLookupOn(session)) return Fail(win32::kNoneMapped);

  AccountCache& cache = session.PerCall<AccountCache>();
  const Text key = Concat(host, u'\\', sid.ToString());
  if (const Result<Account>* known = cache.Get(key)) return *known;

  Result<Account> account =
      InDomainOf(session, [&](const MachineDomain& domain) { return LookupAccountBySid(host, sid, domain); });
  if (IsLasting(StatusOf(account))) cache.Put(key, account);
  return account;
}

void DisableSidLookupForDomain(const Session& session, const Status& outcome) {
  if (outcome.ok() || !IsSidLookupOn(session)) return;
  Log(kCourse, "Error in LookupAccountSid is : %d. Lookup disabled for this domain until product restart.", outcome);
  if (outcome != win32::kAccessDenied) return;
  session.details().accountLookupStatus = AccountLookupStatus::Disabled;
  SetDomainStatus(session.details().domainName, std::to_underlying(AccountLookupStatus::Disabled));
}

Result<Account> AskAndReport(const Session& session, TextView host, const Sid& sid) {
  Result<Account> account = Ask(session, host, sid);
  DisableSidLookupForDomain(session, StatusOf(account));
  return account;
}

}  // namespace

Result<Account> LookupSid(const Session& session, const Sid& sid) {
  return AskAndReport(session, LookupHost(session), sid);
}

Result<Account> LookupSidOn(const Session& session, TextView server, const Sid& sid) {
  return AskAndReport(session, server.empty() ? session.details().chosenDC : server, sid);
}

Result<Account> LookupSidQuietly(const Session& session, const Sid& sid) {
  return Ask(session, LookupHost(session), sid);
}

Result<Account> LookupName(const Session& session, TextView name) {
  return InDomainOf(
      session, [&](const MachineDomain& domain) { return LookupAccountByName(LookupHost(session), name, domain); });
}

bool IsSidLookupOn(const Session& session) {
  const AccountLookupStatus status = session.details().accountLookupStatus;
  return status == AccountLookupStatus::Local || status == AccountLookupStatus::DomainController;
}

}  // namespace vekt
