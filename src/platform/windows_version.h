#pragma once

#include <compare>
#include <cstdint>

namespace vekt {

struct WindowsVersion {
  uint32_t majorNumber = 0;
  uint32_t minorNumber = 0;

  auto operator<=>(const WindowsVersion&) const = default;
};

inline constexpr WindowsVersion kWindows8{6, 2};

/// To a program whose manifest does not know it, a later version shows itself as Windows 8.
WindowsVersion LocalWindowsVersion();

}  // namespace vekt
