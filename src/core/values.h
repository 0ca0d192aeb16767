// Directory values as the strings that Java receives.
#pragma once

#include "base/text.h"
#include "platform/directory/row.h"

namespace vekt {

/// One string for each value that has a text form, chosen by the attribute's type and, for octet strings, by its name.
/// Times become FILETIME decimals and booleans "1" or "0". A descriptor has no text form, and a photo gives a marker.
Texts ConvertADValue(const Attribute& attribute);
/// The same for an attribute of a row; none when the row lacks it.
Texts ConvertADValue(const Row& row, TextView name);

/// A binary SID in string form; "-", with a log line, for a malformed one.
Text SidText(ByteView sid);

/// A GUID's text without any "{" or "}".
Text WithoutBraces(Text guid);

}  // namespace vekt
