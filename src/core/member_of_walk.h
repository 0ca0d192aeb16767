#pragma once

#include "core/session.h"

namespace vekt {

/// The SIDs of a trustee and of all its groups, found through `memberOf` and primary groups. An object follows its
/// groups and precedes its primary group; a group that is reached along two paths is listed twice.
Texts GetMemberOfValues(const Session& session, const Text& trustee);

}  // namespace vekt
