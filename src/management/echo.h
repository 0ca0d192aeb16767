// Hands an object back to Java as one row, as it stands after a change.
#pragma once

#include <optional>

#include "core/java/listener.h"
#include "core/session.h"

namespace vekt {

/// Both may be null: no attributes, and no row.
using EchoNames = std::optional<Names>;
using EchoListener = std::optional<Listener>;

/// A failure means no row, and is not reported.
void SendObjectToListener(const Session& session, const DirectoryEntry& object, const EchoNames& attributes,
                          const EchoListener& listener);
/// The same for the object at a bind path.
void SendObjectAt(const Session& session, TextView path, const EchoNames& attributes, const EchoListener& listener);

}  // namespace vekt
