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

/// Who to be towards another machine. Without a user name that is the process itself, never "anonymous".
struct Credentials {
  /// "DOMAIN\name", "name@domain" or a bare name.
  std::optional<Text> user;
  Text password;

  bool operator==(const Credentials&) const = default;

  /// Whether some account could have them. The process always can.
  bool CouldLogOn() const {
    if (!user) return true;
    const size_t separator = user->find(u'\\');
    if (separator == Text::npos) return CouldBeAccount(*user, u"", password);
    const TextView account(*user);
    return CouldBeAccount(account.substr(separator + 1), account.substr(0, separator), password);
  }
};

}  // namespace vekt
