#include "platform/accounts.h"

#include <algorithm>

#include "platform/windows/win32.h"

namespace vekt {
namespace {

/// Room for a name that the system writes. After a call that found it too small, `length` is what it needs.
struct NameBuffer {
  DWORD length = 256;
  Text text;

  wchar_t* Prepare() {
    text.assign(std::max<size_t>(length, text.size()), u'\0');
    length = static_cast<DWORD>(text.size());
    return Wide(text);
  }
  Text Value() const { return text.c_str(); }
};

/// Calls once more when a buffer was too small.
template <class Call>
Status CallWithEnoughRoom(Call call) {
  const bool succeeded = call() || (GetLastError() == ERROR_INSUFFICIENT_BUFFER && call());
  return succeeded ? Status() : LastError();
}

}  // namespace

Result<Account> LookupAccountBySid(TextView host, const Sid& sid, const MachineDomain&) {
  const Text system(host);
  Bytes sidBytes = sid.ToBytes();
  NameBuffer name;
  NameBuffer domain;
  SID_NAME_USE use = SidTypeUnknown;
  const Status status = CallWithEnoughRoom([&] {
    return LookupAccountSidW(WideOrNull(system), sidBytes.data(), name.Prepare(), &name.length, domain.Prepare(),
                             &domain.length, &use);
  });
  if (!status.ok()) return Fail(status);
  return Account{.sid = sid, .name = name.Value(), .domain = domain.Value(), .type = static_cast<AccountType>(use)};
}

Result<Account> LookupAccountByName(TextView host, TextView name, const MachineDomain& machineDomain) {
  // Windows answers an empty name with the built-in domain.
  if (name.empty() || name.contains(u'\0')) return Fail(win32::kNoneMapped);

  const Text system(host);
  const Text accountName(name);
  Bytes sidBytes(SECURITY_MAX_SID_SIZE);
  NameBuffer domain;
  SID_NAME_USE use = SidTypeUnknown;
  const Status status = CallWithEnoughRoom([&] {
    DWORD sidSize = SECURITY_MAX_SID_SIZE;
    return LookupAccountNameW(WideOrNull(system), Wide(accountName), sidBytes.data(), &sidSize, domain.Prepare(),
                              &domain.length, &use);
  });
  if (!status.ok()) return Fail(status);

  const std::optional<Sid> sid = Sid::FromBytes(sidBytes);
  if (!sid) return Fail(win32::kInvalidSid);
  // Only the way back tells how the account itself is spelt.
  return LookupAccountBySid(host, *sid, machineDomain);
}

}  // namespace vekt
