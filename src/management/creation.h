#pragma once

#include <span>

#include "core/session.h"

namespace vekt {

/// What creating one kind of object differs in. A line that is left empty is not written.
struct Creation {
  struct KeyForCode {
    Code code;
    TextView key;
  };

  TextView objectClass;
  TextView rdnType = u"CN";
  TextView failureKey;
  /// The failures that have a key of their own.
  std::span<const KeyForCode> specificKeys;
  /// With the name.
  TextFormat starting;
  TextFormat created;
  NumberFormat failed;
};

/// Adds the object with its class and `attributes` in one request. A failure is "SEVERE" under the name.
Result<DirectoryEntry> CreateChildObject(const Session& session, const Creation& creation,
                                         const DirectoryEntry& container, TextView name, Changes attributes = {});

/// Makes that entry, also for a creation that is not tried, and passes the status on.
Status ReportCreationFailure(const Session& session, const Creation& creation, TextView name, Status status);

}  // namespace vekt
