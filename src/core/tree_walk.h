// The walk of the searches that look at every object's permissions.
#pragma once

#include "base/function_ref.h"
#include "core/java/listener.h"
#include "platform/directory/directory.h"

namespace vekt {

/// Visits the objects below `base`, each before those below it, until the listener is complete. Scope::OneLevel stops
/// at the children. The rows carry `attributes`, and the walk costs requests for each container, not for each object.
/// What cannot be listed is logged and left out.
void ForEachDescendant(const DirectoryEntry& base, Scope scope, Names attributes, const Listener& listener,
                       FunctionRef<void(const Row&)> visit);

}  // namespace vekt
