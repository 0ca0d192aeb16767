#pragma once

#include <optional>

#include "management/user_management.h"

namespace vekt {

class OUManagement : public UserManagement {
 public:
  /// Whether the object, of any class, can be opened. It makes no entry.
  Status CheckOU(const Text& dn);

  /// Both create an organizational unit, and accept only the class names "organizationalUnit" and "OU".
  Status CreateOU(const Text& className, const Text& name, const Text& parent, const OptionalList& attributes);
  Status CreateObject(const Text& className, const Text& name, const Text& parent);

  Status SearchAndModifyOU(const Text& container, const Text& filter, const OptionalList& attributes);

  /// restore.cpp. What the server refuses gives the raw LDAP result, which is positive.
  Status RestoreDeletedObject(const std::optional<Text>& deletedDn, const std::optional<Text>& restoreDn);
};

}  // namespace vekt
