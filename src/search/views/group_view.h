// The property pages of a group. See view.h for the shape of the result.
#pragma once

#include <optional>

#include "core/session.h"

namespace vekt {

Properties GetGroupObject(const Session& session, const Text& guid, const Texts& tabs);
Properties GetGroupObjectWithSID(const Session& session, const Text& sid, const Texts& tabs);

/// The "MemberList" of the tab "NestedMembersSID": as Strings, the SIDs of everybody who belongs to the group directly,
/// through nested groups or by primary group, with repeats. Nothing when the group or its members cannot be read, which
/// is only logged. Any handler's session will do.
std::optional<ArrayList> GetNestedMembersSID(const Session& session, const Text& groupSid);

}  // namespace vekt
