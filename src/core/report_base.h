// What all reports share: a start and an end line around a search below a container whose bind may fail.
#pragma once

#include <optional>

#include "base/function_ref.h"
#include "core/binds.h"
#include "core/java/listener.h"
#include "core/session.h"

namespace vekt {

struct ReportLines {
  PlainFormat start;
  PlainFormat end;
  TextTextFormat path = kPathLine;
};

/// A report that is one filter handed to the search engine.
struct EngineReport {
  PlainFormat start;
  PlainFormat end;
  TextView filter;
  /// Logged as a detail with the filter, after the bind.
  TextFormat filterLine;
  TextTextFormat pathLine = kPathLine;
  bool allMembers = false;
};

/// Opens a report's container on the chosen controller, and reports a failure.
std::optional<DirectoryEntry> BindSearchBase(const Session& session, TextView container,
                                             TextTextFormat pathLine = kPathLine);
/// The same on a controller that Java names.
std::optional<DirectoryEntry> BindSearchBaseOnDC(const Session& session, TextView controller, TextView container,
                                                 TextFormat fallbackLine = "SSL bind not supported in dc %ws");

class ReportBase : public HandlerBase {
 protected:
  /// Runs `search` on the container, if that can be opened. The end line is logged either way.
  void RunReport(const ReportLines& lines, TextView container, FunctionRef<void(const DirectoryEntry&)> search) const;
  void RunEngineReport(const EngineReport& report, TextView container, const Names& attributes,
                       const Listener& listener) const;
};

}  // namespace vekt
