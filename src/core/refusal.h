#pragma once

#include "base/status.h"
#include "base/text.h"

namespace vekt {

/// Something to say for each of the reasons for which a controller that is up refuses a bind.
template <class T>
struct ByRefusal {
  T wrongPassword;
  T unreadable;
  T other;

  const T& For(const Status& status) const {
    if (status == hresult::kLogonFailure) return wrongPassword;
    return status == hresult::kNoAttributeOrValue ? unreadable : other;
  }
};

inline constexpr ByRefusal<TextView> kRefusalKeys{
    .wrongPassword = u"tirn.common_authentication.native.failure.username_password.wrong",
    .unreadable = u"tirn.common_authentication.native.failure.user_no_read_permission",
    .other = u"tirn.common_authentication.native.failure.some_authentication_problem"};

}  // namespace vekt
