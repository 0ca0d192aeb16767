#include "reports/controller_search.h"

#include "core/report_base.h"
#include "core/search_engine.h"

namespace vekt {

void SearchController(const Session& session, const ControllerSearch& search, TextView container, TextView controller,
                      const Names& attributes, const Listener& listener) {
  Log(kCourse, search.start, controller);
  const LogScope logged(kCourse, {}, search.end);
  const std::optional<DirectoryEntry> base = BindSearchBaseOnDC(session, controller, container, search.fallbackLine);
  if (base) GetMembers(session, *base, search.filter, attributes, listener);
}

}  // namespace vekt
