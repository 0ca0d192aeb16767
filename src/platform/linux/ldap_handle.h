// An OpenLDAP session: connecting, binding, and what went wrong. Writing to a lost connection raises SIGPIPE, which a
// JVM ignores.
#pragma once

#include <ldap.h>

#include <expected>
#include <memory>

#include "platform/ldap.h"

namespace vekt::ldap {

struct Unbind {
  void operator()(LDAP* handle) const { ldap_unbind_ext(handle, nullptr, nullptr); }
};
using Handle = std::unique_ptr<LDAP, Unbind>;

struct FreeMessage {
  void operator()(LDAPMessage* message) const { ldap_msgfree(message); }
};
using Message = std::unique_ptr<LDAPMessage, FreeMessage>;

/// Connected, with TLS if the endpoint asks for it, and still anonymous.
std::expected<Handle, Outcome> Connect(const Endpoint& endpoint);

/// Gives the protection that the connection has afterwards.
std::expected<Protection, Outcome> Bind(LDAP* handle, Protection wanted, const Credentials& credentials);

/// The outcome of the call that has just returned `result`.
Outcome OutcomeOf(LDAP* handle, int result);

/// Limits each later wait for the server.
void SetTimeLimit(LDAP* handle, int seconds);

}  // namespace vekt::ldap
