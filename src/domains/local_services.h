// The start types of this machine's services. Failures are neither logged nor reported.
#pragma once

#include <optional>

#include "core/session.h"

namespace vekt {

void SetServiceStartupType(const Session&, const std::optional<Text>& service, bool automatic);
/// "automatic", "manual" or, for every other type and for no name, "disabled". Nothing after a failure.
std::optional<Text> GetServiceStartupType(const Session&, const std::optional<Text>& service);

}  // namespace vekt
