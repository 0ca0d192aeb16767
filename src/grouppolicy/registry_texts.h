// Registry values as the texts that Java shows and sends.
#pragma once

#include <optional>

#include "platform/registry.h"

namespace vekt {

constexpr bool IsTextType(RegistryType type) {
  return type == RegistryType::String || type == RegistryType::ExpandString;
}

/// "REG_SZ" and the like, for the types whose data has a text.
std::optional<TextView> RegistryTypeName(RegistryType type);
/// Numbers in unsigned decimal, bytes in hexadecimal, several strings joined by blanks. Empty for any other type.
Text RegistryDataText(const RegistryValue& value);

/// Whether a string or a number has this text, taking A to Z for a to z. Nothing for any other type.
std::optional<bool> HoldsText(const RegistryValue& value, TextView text);

/// A string, or a number that stops at the largest of its type. Any other type is win32::kNotSupported, and a number
/// that is not all digits win32::kInvalidData.
Result<RegistryValue> RegistryValueOf(RegistryType type, TextView text);
Bytes BuildMultiString(const Texts& strings);

}  // namespace vekt
