#include "platform/locale.h"

#include "platform/windows/win32.h"

namespace vekt {

uint32_t SystemDefaultLocaleId() { return GetSystemDefaultLCID(); }

Result<int32_t> TimeZoneBias() {
  TIME_ZONE_INFORMATION zone{};
  if (GetTimeZoneInformation(&zone) == TIME_ZONE_ID_INVALID) return Fail(LastError());
  return zone.Bias;
}

}  // namespace vekt
