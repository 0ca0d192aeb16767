// ADSI's bind paths, taken apart and put together.
#pragma once

#include <cstdint>
#include <optional>

#include "base/text.h"
#include "platform/directory/directory.h"
#include "platform/ldap.h"

namespace vekt::directory {

inline constexpr TextView kRootDse = u"RootDSE";

struct BindPath {
  bool globalCatalog = false;
  /// Empty when the path leaves the server to the locator.
  Text host;
  /// 0 when the path names none.
  uint16_t port = 0;
  /// What follows the server, as it was written.
  Text object;

  /// Nothing for a malformed path.
  static std::optional<BindPath> Parse(TextView path);

  /// The port and the protection follow from the path and the flags together.
  ldap::Endpoint ToEndpoint(BindFlags flags) const;
  /// The path of another object of this server.
  Text PathOf(TextView dn) const;
};

/// The object of a bind path as LDAP names it: slashes unescaped, a GUID without braces. Nothing when it holds a NUL.
std::optional<Text> ToLdapName(TextView object);

}  // namespace vekt::directory
