// How the editors of GPOs report a failure: as "SEVERE", under the domain's name, with the system's text.
#pragma once

#include "core/session.h"

namespace vekt {

inline void ReportGpoFailure(const Session& session, const Status& status, TextView key = {}) {
  session.errors().ReportWithText(session.details().domainName, Severity::Severe, status, key);
}

/// Hands the result on, and reports it if it is a failure.
template <class T>
Result<T> Reported(const Session& session, Result<T> result, TextView key = {}) {
  if (!result) ReportGpoFailure(session, result.error(), key);
  return result;
}

/// A failure with its message key, which may be empty.
struct GpoFailure {
  Status status;
  TextView key;
};

/// Logs `line` with the arguments and then the code, and reports the failure.
template <class... Args>
void LogAndReport(const Session& session, const GpoFailure& failure, FormatFor<Args..., Status> line,
                  const Args&... args) {
  Log(kCourse, line, args..., failure.status);
  ReportGpoFailure(session, failure.status, failure.key);
}

/// The same without a key, for a function that returns a Result.
template <class... Args>
std::unexpected<Status> FailReported(const Session& session, const Status& status, FormatFor<Args..., Status> line,
                                     const Args&... args) {
  LogAndReport(session, {status}, line, args...);
  return Fail(status);
}

}  // namespace vekt
