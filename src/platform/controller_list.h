#pragma once

#include <expected>

#include "base/status.h"
#include "base/text.h"

namespace vekt {

struct ControllerListFailure {
  /// Whether no controller was reached, or one was and could not list the others.
  bool duringBind = false;
  Status status;
};

/// The DNS host names of a domain's controllers, asked as the process. One without such a name gives an empty text.
std::expected<Texts, ControllerListFailure> ListControllers(const Text& domain);

}  // namespace vekt
