#pragma once

#include <optional>

#include "base/text.h"

namespace vekt {

/// Who to be towards another machine. Without a user name that is the process itself, never "anonymous".
struct Credentials {
  /// "DOMAIN\name", "name@domain" or a bare name.
  std::optional<Text> user;
  Text password;

  bool operator==(const Credentials&) const = default;
};

}  // namespace vekt
