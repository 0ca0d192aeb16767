#include "management/failures.h"

#include <algorithm>

namespace vekt {

void ReportAccessFailure(const Session& session, TextView entryName, Severity severity, const Status& status,
                         const BindFailureKeys& keys) {
  if (status == hresult::kNoAttributeOrValue) {
    session.errors().Report(entryName, severity, status, keys.unreadable);
  } else {
    session.errors().ReportWithText(entryName, severity, status, keys.other);
  }
}

Status ReportIfFailed(const Session& session, const JavaValue& entryName, Status status) {
  if (!status.ok()) session.errors().ReportWithText(entryName, Severity::Severe, status);
  return status;
}

Status ReportStep(const Session& session, const Step& step, TextView entryName, Status status) {
  if (status.ok()) {
    MgmtLog(kCourse, step.succeeded);
  } else if (std::ranges::count(step.severe, status.code()) != 0) {
    session.errors().ReportWithText(entryName, Severity::Severe, status, step.key);
  } else {
    session.errors().ReportWithText(entryName, Severity::Warning, status, step.key);
    MgmtLog(kCourse, step.failed, status);
  }
  return status;
}

}  // namespace vekt
