// Reading the DACL of a directory object for a report. It needs no privilege, and failures are logged.
#pragma once

#include "base/function_ref.h"
#include "base/security_descriptor.h"
#include "core/session.h"

namespace vekt {

/// The usual line before WalkObjectDacl, with the path and the DN.
inline constexpr TextTextFormat kAclQueryLine = "Query in getting ACL %ws and the Distinguished Name : %ws ";

/// An absent or null DACL is logged, and has no entries.
Acl DaclOf(SecurityDescriptor descriptor);

struct DaclReading {
  bool isBound = false;
  /// Of the bind, or else of the read.
  Status status;
};

/// Opens `path` and hands its DACL to `walk`. A descriptor that the directory withholds is not walked, but is no
/// failure either.
DaclReading WalkObjectDacl(const Session& session, TextView path, FunctionRef<void(const Acl&)> walk,
                           PlainFormat startLine = "Getting ACL's started", PlainFormat readLine = {});

}  // namespace vekt
