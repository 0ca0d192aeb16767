#pragma once

#include "core/session.h"

namespace vekt {

/// Checks what a person typed into the server's logon page. A refusal is false, and its reason is only logged.
class CredentialCheck : public Session {
 public:
  /// An NTLM logon; when that fails or ends as Guest, the bind decides.
  bool AuthenticateUser(const Text& server, const Text& domain, const Text& user, const Text& password, const Text& ssl,
                        const Text& dn);
  /// Opens the object `dn` as the user. With `ssl` exactly "true", port 636 is tried first.
  bool AdsOpenObjectAuthentication(const Text& server, const Text& domain, const Text& user, const Text& password,
                                   const Text& ssl, const Text& dn);
};

}  // namespace vekt
