#pragma once

#include <memory>

#include "platform/registry.h"
#include "platform/windows/win32.h"

namespace vekt {

struct RegistryKey::State {
  HKEY key = nullptr;
  /// What the keys below are opened with.
  REGSAM access = KEY_READ;
  /// Empty for a predefined key, which the whole process shares.
  Owned<HKEY, RegCloseKey> owner;
  /// Keeps the connection to a remote registry open.
  std::shared_ptr<const State> parent;
};

}  // namespace vekt
