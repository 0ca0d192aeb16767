#pragma once

#include <optional>

#include "base/dn.h"
#include "core/java/collections.h"

namespace vekt {

/// Looks a domain up in Java's table of connections by naming context. A link may spell "dc=" where the table does not.
inline std::optional<Properties> FindDomainConnection(const Properties& connections, TextView namingContext) {
  if (std::optional<Properties> connection = connections.Find<Properties>(namingContext)) return connection;
  return connections.Find<Properties>(DNOfDnsName(DnsNameOfDN(namingContext)));
}

}  // namespace vekt
