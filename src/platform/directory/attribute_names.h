// Attribute names as they travel: a type, then options such as ";binary" or ";range=0-1499".
#pragma once

#include <cstdint>
#include <optional>

#include "base/text.h"

namespace vekt::directory {

/// Not an attribute: a caller that names it gets each object's bind path.
inline constexpr TextView kADsPath = u"ADsPath";

/// Whether it has the form of a name, with or without options.
bool IsAttributeName(TextView name);
TextView WithoutOptions(TextView name);

/// What to ask the server for. Callers mix in keys of their own, so whatever cannot be a name is left out; when nothing
/// remains, the list asks for no attribute.
Names ToRequestedNames(const Names& names);

/// Removes the range option from a name in a reply. Gives the index of the first value held back, if any was.
std::optional<uint32_t> TakeRangeOption(Text& name);
/// Asks for the values from `first` on.
Text WithRangeFrom(TextView name, uint32_t first);

}  // namespace vekt::directory
