// How management tells Java of a bind or a step that failed.
#pragma once

#include <span>

#include "core/binds.h"
#include "core/session.h"

namespace vekt {

inline constexpr TextView kAccountPropertiesKey = u"tirn.user_mgmt.native.warning.setting_account_properties";
inline constexpr TextView kSettingPasswordKey = u"tirn.user_mgmt.native.warning.setting_password";

/// The entry for an object that could not be opened. One that may not be read goes without the system's text.
void ReportAccessFailure(const Session& session, TextView entryName, Severity severity, const Status& status,
                         const BindFailureKeys& keys);

/// Makes a "SEVERE" entry without a key if `status` is a failure, and passes it on.
Status ReportIfFailed(const Session& session, const JavaValue& entryName, Status status);

/// One step of an operation that goes on whatever the step's outcome.
struct Step {
  TextView key;
  /// These failures are "SEVERE" and not logged. Any other is a "WARNING".
  std::span<const Code> severe;
  NumberFormat failed;
  PlainFormat succeeded;
};

inline constexpr Code kDenial[] = {hresult::kAccessDenied};

constexpr Step AttributeStep(TextView key, std::span<const Code> severe = kDenial) {
  return {key, severe, "Error in setting the attributes,%x", "Successfully setting the attributes"};
}
constexpr Step FlagStep(TextView key, std::span<const Code> severe = {}) {
  return {key, severe, "Error in setting Modifyattributes,hr is %x", "Sucessfuly setting Modifyattributes"};
}
constexpr Step PasswordStep(std::span<const Code> severe = {}) {
  return {kSettingPasswordKey, severe, "Error In Setting Password,hr is %x", "Successfully Sets Password "};
}

/// Reports and logs how the step ended, and passes that on.
Status ReportStep(const Session& session, const Step& step, TextView entryName, Status status);

/// For the outcome of a step that has made its own entries and decides nothing further.
inline void GoOnAfter(const Status& /*reported*/) {}

}  // namespace vekt
