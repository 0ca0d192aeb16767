// An object's name in its other forms, as ADSI's name translator gives them. `server` is any object opened on the
// controller that is to answer.
#pragma once

#include "base/status.h"
#include "base/text.h"
#include "platform/directory/directory.h"

namespace vekt {

namespace hresult {
/// No object has the name, or the object has no name of the form asked for.
inline constexpr Code kNameNotFound = 0x80072116;
}  // namespace hresult

/// "corp.com/Users/Ann", and for a domain "corp.com/".
Result<Text> CanonicalNameOf(const DirectoryEntry& server, TextView dn);

/// "CORP\ann", and for a domain the flat name with the backslash alone.
Result<Text> Nt4NameOf(const DirectoryEntry& server, TextView dn);

/// The reverse of Nt4NameOf. The domain may also be given by its DNS name.
Result<Text> DNOfNt4Name(const DirectoryEntry& server, TextView nt4Name);

}  // namespace vekt
