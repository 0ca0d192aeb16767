#pragma once

#include <optional>

#include "base/acl.h"
#include "core/ace_template.h"

namespace vekt {

/// The entry that a row from Java asks for. It fails, with an HRESULT, without a trustee, for a type other than allow
/// and deny with or without object types, and for a GUID that cannot be read.
Result<Ace> NewAce(const AceTemplate& wanted, const std::optional<Sid>& trustee);

}  // namespace vekt
