#include "platform/windows_version.h"

#include "platform/windows/win32.h"

namespace vekt {

WindowsVersion LocalWindowsVersion() {
  OSVERSIONINFOW version{.dwOSVersionInfoSize = sizeof version};
  if (!GetVersionExW(&version)) return {};
  return {version.dwMajorVersion, version.dwMinorVersion};
}

}  // namespace vekt
