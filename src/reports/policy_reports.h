#pragma once

#include "core/session.h"

namespace vekt {

/// The domain's password and lockout policy. A failure is only logged, and leaves out what could not be read.
class PolicyReports : public HandlerBase {
 public:
  /// The plain forms hold Strings and the report forms lists of one; "objectGUID" is a list in both. Ages are in days.
  Properties GetPasswordPolicy();
  Properties GetPasswordPolicyReport();
  /// Intervals are positive, in units of 100 nanoseconds.
  Properties GetAccountLockOutPolicy();
  Properties GetAccountLockOutPolicyReport();

  /// One row for each password settings object, with its intervals as they are stored.
  ArrayList GetPasswordSettingObjects();
};

}  // namespace vekt
