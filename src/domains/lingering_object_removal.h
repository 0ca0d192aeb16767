#pragma once

#include "base/text.h"
#include "platform/directory/directory.h"

namespace vekt {

/// The write that makes a controller remove one lingering object.
struct LingeringObjectRemoval {
  /// `value` names the reference controller and the object. It is sent as it is.
  LingeringObjectRemoval(TextView controller, TextView value)
      : path(Concat(u"LDAP://", controller, u":389/RootDSE")),
        changes{Change::Replace(u"removeLingeringObject", Value::OfText(value))} {}

  Text path;
  Changes changes;
};

}  // namespace vekt
