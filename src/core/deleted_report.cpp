/*
 * Runs one report on deleted objects: opens the container and hands it to GetDeletedMembers
 * together with the listener. A failed open is reported and ends the run.
 */
#include "core/deleted_report.h"

#include "core/binds.h"
#include "core/search_engine.h"

namespace vekt {

void RunDeletedReport(const Session& session, const DeletedReport& report, TextView filter, const Names& attributes,
                      const Listener& listener) {
  const LogScope logged(kCourse, report.start, report.end);
  // Serves only the log line and the failure report; OpenDeletedObjects builds the same path for
  // itself.
  const Text path = DeletedObjectsPath(session);
  Log(report.pathLevel, kPathLine, path, session.details().credentials.user);
  const Result<DirectoryEntry> base = OpenDeletedObjects(session);
  if (!base) return ReportBindFailure(session, kReportBindKeys, path, base.error());
  GetDeletedMembers(session, *base, filter, attributes, listener, report.objectClass);
}

}  // namespace vekt
