// A machine's clock stands still at its setting "clock", in seconds since 1970. Without one it is the real clock.
#include "platform/clock.h"

#include <ctime>

#include "platform/simulated/machine.h"

namespace vekt {

Result<CivilTime> RemoteTimeOfDay(TextView host) {
  const Result<simulated::Machine> machine = simulated::Machine::Reach(host, "clock.read");
  if (!machine) return Fail(machine.error());
  return FileTime::FromUnixSeconds(machine->Settings().GetNumber(u"clock").value_or(std::time(nullptr))).ToCivil();
}

}  // namespace vekt
