// The regional settings of this machine.
#pragma once

#include <cstdint>

#include "base/status.h"

namespace vekt {

uint32_t SystemDefaultLocaleId();

/// In minutes, without daylight saving: UTC = local time + bias.
Result<int32_t> TimeZoneBias();

}  // namespace vekt
