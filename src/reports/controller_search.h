// An engine report on a controller that Java names, in place of the chosen one.
#pragma once

#include "core/java/listener.h"
#include "core/session.h"

namespace vekt {

struct ControllerSearch {
  /// With the controller's name.
  TextFormat start;
  PlainFormat end;
  TextView filter;
  TextFormat fallbackLine = "SSL bind not supported in dc %ws";
};

void SearchController(const Session& session, const ControllerSearch& search, TextView container, TextView controller,
                      const Names& attributes, const Listener& listener);

}  // namespace vekt
