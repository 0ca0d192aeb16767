#pragma once

#include <optional>

#include "core/session.h"

namespace vekt {

/// Adds the SID of an account of the source domain to the SID history of an account of the target domain. `source` and
/// `target` are connection Properties. Success shows only as the absence of an error entry.
void MigrateSIDHistory(const Session& session, const Properties& source, const std::optional<Text>& sourceController,
                       const Properties& target, const Text& sourceAccount, const Text& targetAccount);

}  // namespace vekt
