// Accounts as a machine's security authority knows them: its own, the well-known ones, and those of its domain and
// of the domains that it trusts.
#pragma once

#include "base/function_ref.h"
#include "base/sid.h"
#include "base/status.h"
#include "base/text.h"
#include "platform/directory/directory.h"

namespace vekt {

/// The numbers are Windows' SID_NAME_USE.
enum class AccountType {
  /// Computer accounts too, as Windows reports them.
  User = 1,
  /// A global or universal group.
  Group = 2,
  Domain = 3,
  /// A local, built-in or domain-local group.
  Alias = 4,
  WellKnownGroup = 5,
  Deleted = 6,
  Invalid = 7,
  Unknown = 8,
  Computer = 9,
  Label = 10,
};

struct Account {
  Sid sid;
  Text name;
  /// A flat domain name, "BUILTIN", "NT AUTHORITY" or a machine's name; empty for such as "Everyone".
  Text domain;
  AccountType type = AccountType::Unknown;

  /// "DOMAIN\name", or the name alone.
  Text QualifiedName() const { return domain.empty() ? name : Concat(domain, u'\\', name); }
  bool IsGroup() const {
    return type == AccountType::Group || type == AccountType::Alias || type == AccountType::WellKnownGroup;
  }

  bool operator==(const Account&) const = default;
};

/// The domain that simulated machines belong to. Windows knows its own, and never uses this.
struct MachineDomain {
  /// A host that answers lookups though no machine is simulated for it.
  TextView controller;
  TextView flatName;
  /// Opens the own object of the domain with this DNS name; an empty name is the controller's domain.
  FunctionRef<Result<DirectoryEntry>(TextView dnsName)> open;
};

// Both ask `host`, or this machine when it is empty, as the thread's identity. What it does not know fails with
// win32::kNoneMapped, and a host that does not answer with win32::kRpcServerUnavailable.

Result<Account> LookupAccountBySid(TextView host, const Sid& sid, const MachineDomain& domain);
/// "name", "DOMAIN\name" or "name@domain".
Result<Account> LookupAccountByName(TextView host, TextView name, const MachineDomain& domain);

}  // namespace vekt
