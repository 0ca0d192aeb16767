// An object joins or leaves a group by a write of that group's "member".
#pragma once

#include "core/binds.h"
#include "core/session.h"

namespace vekt {

enum class Membership { Join, Leave };

inline constexpr BindFailureKeys kGroupAccessKeys{
    .unreadable = u"tirn.user_mgmt.native.warning.access_group_no_read_permission",
    .other = u"tirn.user_mgmt.native.warning.access_group"};

/// `member` is a DN or "<SID=...>". A failure is a "WARNING" under `entryName`.
Status WriteMember(const Session& session, const DirectoryEntry& group, TextView member, Membership change,
                   TextView entryName);

/// Tries every group of the DNs, and warns of each that fails. Gives the outcome of the last.
Status UpdateGroupMembership(const Session& session, const DirectoryEntry& object, const Texts& groups,
                             Membership change);
/// The same for all of the object's "memberOf".
Status LeaveAllGroups(const Session& session, const DirectoryEntry& object);

}  // namespace vekt
