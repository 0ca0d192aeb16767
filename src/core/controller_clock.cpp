/*
 * Asks the chosen controller for its time, having read the local clock first so that each failure
 * has an answer to return.
 */
#include "core/controller_clock.h"

#include "core/impersonation.h"
#include "platform/clock.h"
#include "platform/system.h"

namespace vekt {

FileTime ControllerTime(const Session& session, PlainFormat answered) {
  const FileTime local = Now();
  const Result<Impersonation> impersonation = Impersonate(session);
  if (!impersonation) return local;
  Result<CivilTime> time = RemoteTimeOfDay(session.details().chosenDC);
  if (!time) return local;

  Log(kCourse, answered);
  // The millisecond is taken from the local reading: 10:15:30 from the controller and 250 ms here
  // give 10:15:30.250.
  time->millisecond = local.ToCivil().millisecond;
  Log(kCourse, "TIME_OF_DAY_INFO: %d-%d-%d, %d:%d:%d:%d ", time->year, time->month, time->day, time->hour, time->minute,
      time->second, time->millisecond);
  return FileTime::FromCivil(*time).value_or(local);
}

}  // namespace vekt
