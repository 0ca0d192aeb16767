// A server's network shares. A server's name may start with two backslashes; empty is this machine.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/security_descriptor.h"
#include "base/status.h"
#include "base/text.h"
#include "platform/credentials.h"
#include "platform/file_security.h"

namespace vekt::shares {

inline constexpr Code kDuplicateShare = 2118;
inline constexpr Code kNoSuchShare = 2310;

/// The type of a disk share that is not an administrative one.
inline constexpr uint32_t kDiskShare = 0;
inline constexpr uint32_t kUnlimitedUses = 0xFFFFFFFF;

struct Share {
  Text name;
  uint32_t type = kDiskShare;
  Text remark;
  /// As the server itself names the folder.
  Text path;
  uint32_t currentUses = 0;
  uint32_t maxUses = kUnlimitedUses;
  std::optional<SecurityDescriptor> security;
};

struct Listing {
  std::vector<Share> shares;
  /// Success, or why the listing could not start or broke off after these shares.
  Status end;
};

/// Every share, with its name, type and remark only. It needs no administrator.
Listing List(TextView server);

/// The ordinary disk shares, without their security, from "WinNT://server/LanmanServer". It fails when that cannot be
/// bound. Its codes are HRESULTs, and the thread must be in a COM apartment.
Result<Listing> ListThroughWinNt(TextView server, const Credentials& credentials);

/// Everything about one share.
Result<Share> Describe(TextView server, TextView name);

struct AddOutcome {
  Status status;
  /// Windows' index of the field that was refused, or 0.
  uint32_t faultyParameter = 0;
};
AddOutcome Add(TextView server, const Share& share);

/// Leaves the folder alone.
Status Remove(TextView server, TextView name);

/// The share's own permissions, not its folder's. `path` is "\\server\share", or the name of a share of this machine.
Result<SecurityDescriptor> ReadSecurity(TextView path, SecurityParts parts);
Status WriteSecurity(TextView path, const SecurityDescriptor& descriptor, SecurityParts parts,
                     DaclProtection protection = DaclProtection::Unchanged);

}  // namespace vekt::shares
