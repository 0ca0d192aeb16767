#pragma once

#include "base/text.h"

namespace vekt {

/// An account as the remote procedure calls of Windows take it: with its domain apart from its name.
struct DomainAccount {
  Text user;
  Text domain;
  Text password;

  Text LogonName() const { return Concat(domain, u"\\", user); }
};

}  // namespace vekt
