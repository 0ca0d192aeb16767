// What Windows and the simulated machines answer alike, without a domain.
#include "platform/accounts.h"

#include <gtest/gtest.h>

#include "base/well_known_sids.h"

namespace vekt {
namespace {

// Every attempt to reach a directory fails, so an account that still resolves was found without
// one.
constexpr auto kOpenNothing = [](TextView) -> Result<DirectoryEntry> { return Fail(hresult::kServerDown); };
const MachineDomain kNoDomain{.open = kOpenNothing};

TEST(Accounts, WellKnownAccountsResolveBothWays) {
  const Account accounts[] = {
      {well_known::Everyone(), u"Everyone", u"", AccountType::WellKnownGroup},
      {well_known::LocalSystem(), u"SYSTEM", u"NT AUTHORITY", AccountType::WellKnownGroup},
      {well_known::Administrators(), u"Administrators", u"BUILTIN", AccountType::Alias},
  };
  for (const Account& account : accounts) {
    SCOPED_TRACE(ToUtf8(account.name));
    EXPECT_EQ(LookupAccountBySid({}, account.sid, kNoDomain), account);
    // The lower-case name must give back the account in its proper spelling, because the whole
    // record is compared.
    EXPECT_EQ(LookupAccountByName({}, ToLower(account.name), kNoDomain), account);
    EXPECT_EQ(LookupAccountByName({}, account.QualifiedName(), kNoDomain), account);
  }
}

TEST(Accounts, AnEmptyNameOrAnUnknownHostResolvesNothing) {
  EXPECT_EQ(StatusOf(LookupAccountByName({}, u"", kNoDomain)).code(), win32::kNoneMapped);
  // Everyone has the same SID on all machines, yet the named host must still be asked: its being
  // unreachable is reported, not covered up by a local answer.
  EXPECT_EQ(StatusOf(LookupAccountBySid(u"nowhere", well_known::Everyone(), kNoDomain)).code(),
            win32::kRpcServerUnavailable);
}

}  // namespace
}  // namespace vekt
