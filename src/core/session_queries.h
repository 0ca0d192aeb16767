// The small questions that Java asks about one object or about the connection itself.
#pragma once

#include <cstdint>
#include <optional>

#include "core/session.h"

namespace vekt {

/// For each SID, the account names of all its groups.
Properties GetGroupsForUser(const Session& session, const Texts& sids);

/// 1 when the filter finds an object below `base`, or without one in the domain; otherwise 0.
int32_t CheckObjectExist(const Session& session, const Text& filter, const std::optional<Text>& base);
/// 1 when one of the catalogs holds the object; otherwise 0.
int32_t IsObjectReplicated(const Session& session, const Texts& catalogs, const Text& dn);

/// 1: a session that gets this far has found its controller.
int32_t CheckServerStatus(const Session& session);
Text GetValidDcName(const Session& session);
/// A Long: the controller's clock as a FILETIME.
JavaObject GetDcCurrentTimeValue(const Session& session);

/// The DNS names that a controller's partitions container gives for a naming context.
Texts GetDNSNameofCrossRefObj(const Session& session, TextView controller, TextView namingContext,
                              TextView configurationContext);

}  // namespace vekt
