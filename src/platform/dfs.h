// The namespaces of the distributed file system. Failures are Win32 errors.
#pragma once

#include <cstdint>

#include "base/guid.h"
#include "base/status.h"
#include "base/text.h"

namespace vekt::dfs {

inline constexpr Code kNoSuchEntry = 1168;

struct Root {
  Text entryPath;
  Guid guid;
  /// The low four bits are the state; the others tell the kind of namespace.
  uint32_t state = 0;

  bool IsOffline() const {
    constexpr uint32_t kStateBits = 0xF;
    constexpr uint32_t kOffline = 3;
    return (state & kStateBits) == kOffline;
  }
};

/// The names of a domain's roots.
Result<Texts> ListRoots(TextView domain);
/// `path` is "\\domain\root".
Result<Root> DescribeRoot(TextView path);
/// The servers that a root or link leads to, in the namespace's order.
Result<Texts> TargetServers(TextView path);

}  // namespace vekt::dfs
