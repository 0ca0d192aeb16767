// The property pages of users and contacts. See view.h for the shape of the result.
#pragma once

#include <optional>

#include "core/session.h"

namespace vekt {

Properties GetUserObject(const Session& session, const Text& guid, const Texts& tabs);
/// By "DOMAIN\account"; nothing when no object has that name.
std::optional<Properties> GetUserObjectForNTFormat(const Session& session, const Text& ntName, const Texts& tabs);
Properties GetContactObject(const Session& session, const Text& guid, const Texts& tabs);

}  // namespace vekt
