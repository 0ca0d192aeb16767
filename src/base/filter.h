// LDAP search filters.
#pragma once

#include <optional>

#include "base/bytes.h"
#include "base/text.h"

namespace vekt {

/// Writes "\", "*", "(", ")" and NUL as "\5c", "\2a", "\28", "\29" and "\00".
Text EscapeLdapFilterValue(TextView value);
/// The same, and a blank as "\20".
Text EscapeLdapFilterValueWithSpaces(TextView value);
/// Every byte as "\xx", for matching a binary attribute.
Text EscapeLdapFilterBytes(ByteView value);

/// "(attribute=value)" for each value, escaped, to stand inside "(|...)".
Text EqualityClauses(TextView attribute, std::span<const Text> values);

/// Rewrites the forms that only Windows accepts into standard ones: "(!a=b)", "a=b" without parentheses, doubled
/// parentheses, blanks between clauses. Nothing for an empty or malformed filter.
std::optional<Text> NormalizeFilter(TextView filter);

}  // namespace vekt
