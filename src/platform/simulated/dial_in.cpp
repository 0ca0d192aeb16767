// The permission goes where the real service keeps it: into the user's "msNPAllowDialin".
#include "platform/dial_in.h"

#include "platform/directory/user_flags.h"
#include "platform/simulated/machine.h"

namespace vekt {
namespace {

using simulated::Machine;

constexpr TextView kPermission = u"msNPAllowDialin";

// Every failure carries the step it happened in, and the Win32 code becomes an HRESULT.
auto FailAt(DialInStep step, const Status& status) {
  return std::unexpected(DialInFailure{step, hresult::FromWin32(status.code())});
}

// Takes the domain as a Result so that a failed open passes straight through and is reported under
// the same step as a user who is not found.
Result<DirectoryEntry> OpenUser(const Result<DirectoryEntry>& domain, TextView accountName) {
  if (!domain) return domain;
  const Result<Row> user = FindUserByAccountName(*domain, accountName, {});
  return user ? domain->Open(user->dn) : Fail(user.error());
}

}  // namespace

Result<Guid> FindDialInService() {
  if (Status status = Machine::Local().Attempt("dialIn.find"); !status.ok()) return Fail(status);
  return Guid();
}

std::expected<void, DialInFailure> WriteDialInPermission(const Guid& /*service*/, TextView computer, TextView user,
                                                         std::optional<bool> allowed,
                                                         FunctionRef<Result<DirectoryEntry>()> openDomain) {
  // The computer is reached before openDomain is called, so a failure here is reported as Attach
  // and no domain is opened.
  const Result<Machine> machine = Machine::Reach(computer, "dialIn.attach", user);
  if (!machine) return FailAt(DialInStep::Attach, machine.error());
  const Result<DirectoryEntry> entry = OpenUser(openDomain(), user);
  if (!entry) return FailAt(DialInStep::GetUser, entry.error());

  // No value removes the attribute, which differs from denying: false is written as a boolean, and
  // nullopt leaves nothing stored.
  const Status status =
      entry->Modify({allowed ? Change::Replace(kPermission, Value::OfBoolean(*allowed)) : Change::Clear(kPermission)});
  if (!status.ok()) return FailAt(DialInStep::Apply, status);
  return {};
}

}  // namespace vekt
