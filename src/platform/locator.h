// Finds a domain controller, as the domain locator of Windows does.
#pragma once

#include "base/status.h"
#include "base/text.h"

namespace vekt {

struct LocatorQuery {
  /// The computer whose locator answers; empty for this one.
  Text computer;
  /// A DNS or flat name; empty for that computer's own domain.
  Text domain;
  bool globalCatalog = false;
  /// The form of the names in the answer.
  enum class Form { Any, Dns, Flat } form = Form::Any;
};

struct LocatedController {
  /// With two leading backslashes.
  Text name;
  Text domain;
};

/// Fails with a Win32 error: win32::kNoSuchDomain when no controller answers.
Result<LocatedController> LocateController(const LocatorQuery& query);

}  // namespace vekt
