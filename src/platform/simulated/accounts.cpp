// A machine keeps its own accounts in the record "accounts", as "SID=type,DOMAIN\name" with the type's number. The
// accounts of domains are real: the directory is asked for them.
#include "platform/accounts.h"

#include <algorithm>
#include <vector>

#include "base/filter.h"
#include "base/well_known_sids.h"
#include "platform/simulated/machine.h"

namespace vekt {
namespace {

using simulated::Machine;
using simulated::Record;

constexpr TextView kBuiltin = u"BUILTIN";
constexpr TextView kNtAuthority = u"NT AUTHORITY";

struct WellKnownAccount {
  TextView sid;
  TextView domain;
  TextView name;
  AccountType type = AccountType::WellKnownGroup;
};

constexpr WellKnownAccount kWellKnownAccounts[] = {
    {u"S-1-0-0", u"", u"NULL SID"},
    {u"S-1-1-0", u"", u"Everyone"},
    {u"S-1-2-0", u"", u"LOCAL"},
    {u"S-1-3-0", u"", u"CREATOR OWNER"},
    {u"S-1-3-1", u"", u"CREATOR GROUP"},
    {u"S-1-3-4", u"", u"OWNER RIGHTS"},
    {u"S-1-5-1", kNtAuthority, u"DIALUP"},
    {u"S-1-5-2", kNtAuthority, u"NETWORK"},
    {u"S-1-5-3", kNtAuthority, u"BATCH"},
    {u"S-1-5-4", kNtAuthority, u"INTERACTIVE"},
    {u"S-1-5-6", kNtAuthority, u"SERVICE"},
    {u"S-1-5-7", kNtAuthority, u"ANONYMOUS LOGON"},
    {u"S-1-5-9", kNtAuthority, u"ENTERPRISE DOMAIN CONTROLLERS"},
    {u"S-1-5-10", kNtAuthority, u"SELF"},
    {u"S-1-5-11", kNtAuthority, u"Authenticated Users"},
    {u"S-1-5-12", kNtAuthority, u"RESTRICTED"},
    {u"S-1-5-13", kNtAuthority, u"TERMINAL SERVER USER"},
    {u"S-1-5-14", kNtAuthority, u"REMOTE INTERACTIVE LOGON"},
    {u"S-1-5-15", kNtAuthority, u"This Organization"},
    {u"S-1-5-17", kNtAuthority, u"IUSR"},
    {u"S-1-5-18", kNtAuthority, u"SYSTEM"},
    {u"S-1-5-19", kNtAuthority, u"LOCAL SERVICE"},
    {u"S-1-5-20", kNtAuthority, u"NETWORK SERVICE"},
    {u"S-1-5-32", kBuiltin, kBuiltin, AccountType::Domain},
    {u"S-1-5-32-544", kBuiltin, u"Administrators", AccountType::Alias},
    {u"S-1-5-32-545", kBuiltin, u"Users", AccountType::Alias},
    {u"S-1-5-32-546", kBuiltin, u"Guests", AccountType::Alias},
    {u"S-1-5-32-551", kBuiltin, u"Backup Operators", AccountType::Alias},
};

/// What is looked up, in the forms that each source needs.
struct Query {
  FunctionRef<bool(const Account&)> matches;
  /// Whether the account may be one of this domain.
  FunctionRef<bool(const Sid& sid, TextView flatName)> mayBelongTo;
  Text filter;
};

bool IsSameHost(TextView a, TextView b) {
  const auto firstLabel = [](TextView host) { return GetTextAfterLast(host.substr(0, host.find(u'.')), u'\\'); };
  return EqualsIgnoreCase(firstLabel(a), firstLabel(b));
}

/// The accounts that `host` knows without asking a domain.
Result<std::vector<Account>> OwnAccounts(TextView host, std::string_view operation, TextView subject,
                                         const MachineDomain& domain) {
  std::vector<Account> accounts;
  if (const Result<Machine> machine = Machine::Find(host)) {
    if (Status status = machine->Attempt(operation, subject); !status.ok()) return Fail(std::move(status));
    const Record record = Record::Load(machine->PathOf("accounts"));
    for (const auto& [key, value] : record.fields()) {
      const Text qualifiedName = value.substr(value.find(u',') + 1);
      accounts.push_back({.sid = Sid::Parse(key).value_or(Sid()),
                          .name = GetTextAfterLast(qualifiedName, u'\\'),
                          .domain = qualifiedName.contains(u'\\') ? Split(qualifiedName, u'\\').front() : Text(),
                          .type = static_cast<AccountType>(LeadingInt32(value))});
    }
  } else if (!IsSameHost(host, domain.controller)) {
    return Fail(win32::kRpcServerUnavailable);
  }
  for (const WellKnownAccount& known : kWellKnownAccounts) {
    accounts.push_back({*Sid::Parse(known.sid), Text(known.name), Text(known.domain), known.type});
  }
  return accounts;
}

AccountType TypeOf(const Row& principal) {
  // The top digit of `sAMAccountType`, which is the same for security and distribution groups.
  constexpr int64_t kGroup = 1;
  constexpr int64_t kAlias = 2;
  const int64_t kind = principal.GetInteger(u"sAMAccountType").value_or(0) >> 28;
  return kind == kGroup ? AccountType::Group : kind == kAlias ? AccountType::Alias : AccountType::User;
}

std::optional<Account> FindInDomain(const DirectoryEntry& domain, TextView flatName, const Query& query) {
  const Text filter = Concat(u"(&(|(sAMAccountName=*)(objectClass=domainDNS))", query.filter, u")");
  for (const Row& row : domain.Find(filter, {u"objectSid", u"sAMAccountName", u"sAMAccountType"}, {.pageSize = 0})) {
    const std::optional<Sid> sid = row.GetSid();
    if (!sid) continue;
    const std::optional<Text> name = row.GetText(u"sAMAccountName");
    if (!name) return Account{*sid, Text(flatName), Text(flatName), AccountType::Domain};

    const TextView authority = sid->Domain() == well_known::BuiltinDomain() ? kBuiltin : flatName;
    if (query.mayBelongTo(sid->Domain(), authority)) return Account{*sid, *name, Text(authority), TypeOf(row)};
  }
  return std::nullopt;
}

std::optional<Account> FindInTrustedDomains(const DirectoryEntry& home, const MachineDomain& domain,
                                            const Query& query) {
  const Names attributes = {u"securityIdentifier", u"flatName", u"trustPartner"};
  for (const Row& trust : home.Find(u"(objectClass=trustedDomain)", attributes, {.pageSize = 0})) {
    const Text flatName = trust.GetText(u"flatName").value_or(Text());
    if (!query.mayBelongTo(trust.GetSid(u"securityIdentifier").value_or(Sid()), flatName)) continue;
    const Result<DirectoryEntry> trusted = domain.open(trust.GetText(u"trustPartner").value_or(flatName));
    if (!trusted) continue;
    if (std::optional<Account> account = FindInDomain(*trusted, flatName, query)) return account;
  }
  return std::nullopt;
}

Result<Account> Lookup(const Result<std::vector<Account>>& own, const MachineDomain& domain, const Query& query) {
  if (!own) return Fail(own.error());
  if (const auto found = std::ranges::find_if(*own, query.matches); found != own->end()) return *found;

  const Result<DirectoryEntry> home = domain.open({});
  if (!home) return Fail(win32::kRpcServerUnavailable);
  std::optional<Account> account = FindInDomain(*home, domain.flatName, query);
  if (!account) account = FindInTrustedDomains(*home, domain, query);
  if (!account) return Fail(win32::kNoneMapped);
  return std::move(*account);
}

}  // namespace

Result<Account> LookupAccountBySid(TextView host, const Sid& sid, const MachineDomain& domain) {
  return Lookup(OwnAccounts(host, "accounts.lookupSid", sid.ToString(), domain), domain,
                {.matches = [&](const Account& account) { return account.sid == sid; },
                 .mayBelongTo = [&](const Sid& domainSid, TextView) { return domainSid == sid.Domain(); },
                 .filter = Concat(u"(objectSid=", EscapeLdapFilterBytes(sid.ToBytes()), u")")});
}

Result<Account> LookupAccountByName(TextView host, TextView name, const MachineDomain& domain) {
  const size_t separator = name.find(u'\\');
  const TextView bareName = name.substr(separator + 1);
  if (bareName.empty()) return Fail(win32::kNoneMapped);

  const auto isInDomain = [&](TextView flatName) {
    return separator == Text::npos || EqualsIgnoreCase(flatName, name.substr(0, separator));
  };
  const Text value = EscapeLdapFilterValue(bareName);
  return Lookup(
      OwnAccounts(host, "accounts.lookupName", name, domain), domain,
      {.matches = [&](const Account& own) { return EqualsIgnoreCase(own.name, bareName) && isInDomain(own.domain); },
       .mayBelongTo = [&](const Sid&, TextView flatName) { return isInDomain(flatName); },
       .filter = Concat(u"(|(sAMAccountName=", value, u")(userPrincipalName=", value, u"))")});
}

}  // namespace vekt
