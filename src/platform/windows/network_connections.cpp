#include "platform/network_connections.h"

#include "platform/windows/win32.h"

#include <winnetwk.h>

namespace vekt::network {

Status Connect(const Text& remote, const std::optional<Text>& user, const std::optional<Text>& password) {
  NETRESOURCEW resource{.dwType = RESOURCETYPE_ANY, .lpRemoteName = Wide(remote)};
  return ToStatus(
      WNetAddConnection2W(&resource, password ? Wide(*password) : nullptr, user ? Wide(*user) : nullptr, 0));
}

Status Disconnect(const Text& remote) { return ToStatus(WNetCancelConnection2W(Wide(remote), 0, /*fForce=*/FALSE)); }

}  // namespace vekt::network
