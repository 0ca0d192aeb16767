#pragma once

#include <optional>

#include "base/text.h"

namespace vekt {

/// Windows keeps no account with a longer name or password, so a directory holds none, and no domain has a longer
/// DNS name.
inline constexpr size_t kLongestAccountName = 256;
inline constexpr size_t kLongestPassword = 256;
inline constexpr size_t kLongestDomainName = 255;

/// Whether some account could have this name, domain and password. A logon that names no such account is refused as a
/// wrong password before any security package sees it: Wine's NTLM overruns a heap buffer on a password of some
/// thousand characters, and gss-ntlmssp its stack on a domain of some five hundred.
inline bool CouldBeAccount(TextView name, TextView domain, TextView password) {
  return name.size() <= kLongestAccountName && domain.size() <= kLongestDomainName &&
         password.size() <= kLongestPassword;
}

/// Whether some account could log on with this name, "DOMAIN\\name", "name@domain" or a bare name, and password.
inline bool CouldLogOnAs(TextView account, TextView password) {
  const size_t separator = account.find(u'\\');
  if (separator != TextView::npos) {
    return CouldBeAccount(account.substr(separator + 1), account.substr(0, separator), password);
  }
  // A logon name, "name@domain", whose suffix may be as long as a domain's name.
  const size_t at = account.rfind(u'@');
  if (at == TextView::npos) return CouldBeAccount(account, u"", password);
  return CouldBeAccount(account.substr(0, at), account.substr(at + 1), password);
}

/// Who to be towards another machine. Without a user name that is the process itself, never "anonymous".
struct Credentials {
  /// "DOMAIN\name", "name@domain" or a bare name.
  std::optional<Text> user;
  Text password;

  bool operator==(const Credentials&) const = default;

  /// Whether some account could have them. The process always can.
  bool CouldLogOn() const { return !user || CouldLogOnAs(*user, password); }
};

}  // namespace vekt
