// Addresses and routes as the dial-in page shows them.
#pragma once

#include <cstdint>

#include "base/text.h"

namespace vekt {

/// 0xC0A8010A gives "192.168.1.10".
Text FormatFramedIPAddress(uint32_t address);

/// "10.1.0.0/16 0.0.0.0 1" gives "10.1.0.0,255.255.0.0". A route without "/" stays as it is, and one with no blank
/// after the "/" gives the address alone.
Text FormatFramedRoute(TextView route);

}  // namespace vekt
