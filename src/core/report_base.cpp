#include "core/report_base.h"

#include "core/search_engine.h"

namespace vekt {
namespace {

std::optional<DirectoryEntry> ReportedIfFailed(const Session& session, Bound bound) {
  if (bound.entry) return *std::move(bound.entry);
  ReportBindFailure(session, kReportBindKeys, bound.path, bound.entry.error());
  return std::nullopt;
}

}  // namespace

std::optional<DirectoryEntry> BindSearchBase(const Session& session, TextView container, TextTextFormat pathLine) {
  const Text path = session.PathOf(container);
  Log(kDetail, pathLine, path, session.details().credentials.user);
  return ReportedIfFailed(session, {path, session.Open(path)});
}

std::optional<DirectoryEntry> BindSearchBaseOnDC(const Session& session, TextView controller, TextView container,
                                                 TextFormat fallbackLine) {
  const ServerBind bind{.host = controller, .dn = container, .pathLine = kPathLine, .fallbackLine = fallbackLine};
  return ReportedIfFailed(session, OpenSslThenPlain(session, bind));
}

void ReportBase::RunReport(const ReportLines& lines, TextView container,
                           FunctionRef<void(const DirectoryEntry&)> search) const {
  const LogScope logged(kCourse, lines.start, lines.end);
  if (const std::optional<DirectoryEntry> base = BindSearchBase(*this, container, lines.path)) search(*base);
}

void ReportBase::RunEngineReport(const EngineReport& report, TextView container, const Names& attributes,
                                 const Listener& listener) const {
  RunReport({report.start, report.end, report.pathLine}, container, [&](const DirectoryEntry& base) {
    Log(kDetail, report.filterLine, report.filter);
    GetMembers(*this, base, report.filter, attributes, listener, report.allMembers);
  });
}

}  // namespace vekt
