#include "core/java/log.h"

#include <cstdio>

#include "core/java/call.h"
#include "platform/locale.h"
#include "platform/system.h"

namespace vekt {
namespace {

const auto& kHandler = java::classIDs.adHandler;

}  // namespace

void WriteLog(LogChannel channel, LogLevel level, TextView line) {
  const java::Method& method = channel == LogChannel::General      ? kHandler.log
                               : channel == LogChannel::Management ? kHandler.pelvanlog
                                                                   : kHandler.deleglog;
  if (method.id != nullptr) java::CallStatic<void>(method, jint{level}, JavaObject::String(line));
}

void LogFromDestructor(FunctionRef<void()> log) noexcept {
  try {
    log();
  } catch (...) {  // NOLINT(bugprone-empty-catch): Java's exception is remembered, and a lost line is no failure.
  }
}

LogScope::LogScope(LogLevel level, PlainFormat start, PlainFormat end, LogChannel channel)
    : channel_(channel), level_(level), end_(end) {
  LogTo(channel, level, start);
}

LogScope::~LogScope() {
  LogFromDestructor([this] { LogTo(channel_, level_, end_); });
}

bool IsDebugLogLevel() {
  return kHandler.isdebugLogLevel.id != nullptr && java::CallStatic<bool>(kHandler.isdebugLogLevel);
}

void PrintLocalTime() {
  const CivilTime now = FileTime{Now().ticks - TimeZoneBias().value_or(0) * FileTime::kTicksPerMinute}.ToCivil();
  std::printf("=====> Time: %d:%d:%d:%d %d/%d %d\n", now.hour, now.minute, now.second, now.millisecond, now.day,
              now.month, now.year);
}

}  // namespace vekt
