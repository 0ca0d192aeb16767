#pragma once

#include <optional>

#include "base/status.h"
#include "core/java/collections.h"
#include "core/java/object.h"

namespace vekt {

enum class Severity {
  /// The operation failed.
  Severe,
  /// A step failed and the operation went on.
  Warning,
};

/// Where a native's failures go. When Java gave none, entries are dropped.
class NativeError {
 public:
  NativeError() = default;
  explicit NativeError(JavaObject errors) : errors_(std::move(errors)) {}

  /// An entry with a message key and no text. kNoCode gives an empty code. `name` is what the failure concerns.
  void Report(const JavaValue& name, Severity severity, const Status& status, TextView key) const;
  /// An entry with the system's text for the code, and a key that may be empty. kNoCode gives "ffffffff".
  void ReportWithText(const JavaValue& name, Severity severity, const Status& status, TextView key = {}) const;
  /// The same with one more String, such as the path that failed.
  void ReportWithDetail(const JavaValue& name, Severity severity, const Status& status, TextView key,
                        const JavaValue& detail) const;

  /// The attributes that Java wants to know of a changed object, if any; and their values.
  std::optional<Names> GetAttrList() const;
  void SetAttrVals(const Properties& values) const;

 private:
  JavaObject errors_;
};

/// The system's text for a code: empty for 0, "Unknown Error" when the system has none.
Text SystemTextOf(Code code);

}  // namespace vekt
