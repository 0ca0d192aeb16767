// Log lines go at once to Java, which does the filtering. No password or recovery key may stand in one.
#pragma once

#include "base/format.h"
#include "base/function_ref.h"
#include "base/text.h"

namespace vekt {

enum LogLevel {
  /// An operation's start, end and outcome, and most failures.
  kCourse = 1,
  kNotice = 2,
  /// Paths, filters, counts, intermediate values.
  kDetail = 3,
};

/// Which of the server's logs a line goes to.
enum class LogChannel { General, Management, Delegation };

void WriteLog(LogChannel channel, LogLevel level, TextView line);

/// An empty format, as a table may hold one, writes nothing.
template <class... Args>
void LogTo(LogChannel channel, LogLevel level, FormatFor<Args...> format, const Args&... args) {
  if (!format.empty()) WriteLog(channel, level, Format(format, args...));
}

template <class... Args>
void Log(LogLevel level, FormatFor<Args...> format, const Args&... args) {
  LogTo(LogChannel::General, level, format, args...);
}

/// For the management classes.
template <class... Args>
void MgmtLog(LogLevel level, FormatFor<Args...> format, const Args&... args) {
  LogTo(LogChannel::Management, level, format, args...);
}

/// For the classes that edit permissions and work on file servers.
template <class... Args>
void DelegLog(LogLevel level, FormatFor<Args...> format, const Args&... args) {
  LogTo(LogChannel::Delegation, level, format, args...);
}

/// Lets a destructor log. Should Java raise an exception, the work ends at its next call into Java.
void LogFromDestructor(FunctionRef<void()> log) noexcept;

/// Writes one line now and another when it goes out of scope, however the operation ends.
class LogScope {
 public:
  LogScope(LogLevel level, PlainFormat start, PlainFormat end, LogChannel channel = LogChannel::General);
  LogScope(const LogScope&) = delete;
  LogScope& operator=(const LogScope&) = delete;
  ~LogScope();

 private:
  LogChannel channel_;
  LogLevel level_;
  PlainFormat end_;
};

bool IsDebugLogLevel();

/// A debugging aid: prints the local time on the standard output.
void PrintLocalTime();

}  // namespace vekt
