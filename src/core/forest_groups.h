// The groups that an object has outside its own domain, which its controller does not list in `memberOf`.
#pragma once

#include "core/session.h"

namespace vekt {

/// The DNs that the session's global catalog and each entry of `forests` know, with repeats. `object` must carry
/// `objectSID`. An entry is a Properties with GC_NAME, DC_NAME, the Booleans IS_UNIQUE_GC and IS_CROSS_FOREST (false
/// when absent), and optionally USER_NAME and PASSWORD. A server that cannot be asked is logged and passed over.
Texts GetCrossForestMemberOf(const Session& session, const Row& object, const ArrayList& forests);

}  // namespace vekt
