#include "core/java/native_error.h"

#include "core/java/call.h"
#include "core/java/log.h"
#include "platform/system.h"

namespace vekt {
namespace {

const auto& kNativeError = java::classIDs.nativeError;

JavaObject SeverityString(Severity severity) {
  return JavaObject::String(severity == Severity::Severe ? u"SEVERE" : u"WARNING");
}

JavaObject CodeString(const Status& status) { return JavaObject::String(Format("%x", status)); }

}  // namespace

void NativeError::Report(const JavaValue& name, Severity severity, const Status& status, TextView key) const {
  if (!errors_) return;
  java::Call<void>(errors_, kNativeError.setErrorList, name, SeverityString(severity),
                   status == kNoCode ? JavaObject::String(u"") : CodeString(status), JavaObject::String(key),
                   JavaObject());
}

void NativeError::ReportWithText(const JavaValue& name, Severity severity, const Status& status, TextView key) const {
  if (!errors_) return;
  java::Call<void>(errors_, kNativeError.setErrorList, name, SeverityString(severity), CodeString(status),
                   JavaObject::String(key), JavaObject::String(SystemTextOf(status.code())));
}

void NativeError::ReportWithDetail(const JavaValue& name, Severity severity, const Status& status, TextView key,
                                   const JavaValue& detail) const {
  if (!errors_) return;
  java::Call<void>(errors_, kNativeError.setErrorListWithDetail, name, SeverityString(severity), CodeString(status),
                   JavaObject::String(key), JavaObject::String(SystemTextOf(status.code())), detail);
}

std::optional<Names> NativeError::GetAttrList() const {
  if (!errors_) return std::nullopt;
  return java::Call<JavaObject>(errors_, kNativeError.getAttrList).As<std::optional<Names>>();
}

void NativeError::SetAttrVals(const Properties& values) const {
  if (errors_) java::Call<void>(errors_, kNativeError.setAttrVals, values);
}

Text SystemTextOf(Code code) {
  if (code == kOk) return {};
  const Result<Text> message = SystemMessage(code);
  if (message) return *message;
  Log(kCourse, "Error in Getting Error Messae for the Code : %x and the Error Code is : %d ", code, message.error());
  return u"Unknown Error";
}

}  // namespace vekt
