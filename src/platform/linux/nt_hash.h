#pragma once

#include "base/bytes.h"
#include "base/text.h"

namespace vekt {

/// What NTLM knows of a password: the MD4 digest (RFC 1320) of its UTF-16 form.
Bytes NtHash(TextView password);

}  // namespace vekt
