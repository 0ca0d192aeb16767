#include "platform/clock.h"

#include "platform/windows/net_buffer.h"

namespace vekt {

Result<CivilTime> RemoteTimeOfDay(TextView host) {
  // Wine ends the process instead of failing the call.
  if (RunsUnderWine()) return Fail(win32::kNotSupported);
  NetBuffer<TIME_OF_DAY_INFO> time;
  const Status status = ToStatus(NetRemoteTOD(WideOrNull(Text(host)), time.OutAs<BYTE*>()));
  if (!status.ok()) return Fail(status);
  if (!time) return Fail(win32::kInvalidData);
  return FileTime::FromUnixSeconds(time->tod_elapsedt).ToCivil();
}

}  // namespace vekt
