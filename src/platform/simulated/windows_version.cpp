// The local machine's settings "majorVersion" and "minorVersion"; without them, Windows 10.
#include "platform/windows_version.h"

#include "platform/simulated/machine.h"

namespace vekt {

WindowsVersion LocalWindowsVersion() {
  const simulated::Record settings = simulated::Machine::Local().Settings();
  return {settings.GetOr(u"majorVersion", 10U), settings.GetOr(u"minorVersion", 0U)};
}

}  // namespace vekt
