#pragma once

#include <optional>

#include "base/text.h"

namespace vekt {

/// Windows keeps no account with a longer name or password, and so a directory holds none.
inline constexpr size_t kLongestAccountName = 256;
inline constexpr size_t kLongestPassword = 256;

/// Whether some account could have this name and password. A logon that names no such account is refused as a wrong
/// password before any security package sees it: Wine's NTLM overruns a buffer on a password of some thousand
/// characters.
inline bool CouldBeAccount(TextView name, TextView password) {
  return name.size() <= kLongestAccountName && password.size() <= kLongestPassword;
}

/// Who to be towards another machine. Without a user name that is the process itself, never "anonymous".
struct Credentials {
  /// "DOMAIN\name", "name@domain" or a bare name.
  std::optional<Text> user;
  Text password;

  bool operator==(const Credentials&) const = default;

  /// Whether some account could have them; of "DOMAIN\name", only the name counts. The process always can.
  bool CouldLogOn() const {
    if (!user) return true;
    const size_t separator = user->find(u'\\');
    return CouldBeAccount(TextView(*user).substr(separator == Text::npos ? 0 : separator + 1), password);
  }
};

}  // namespace vekt
