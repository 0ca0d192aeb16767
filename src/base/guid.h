#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>

#include "base/bytes.h"
#include "base/text.h"

namespace vekt {

struct Guid {
  /// As stored: the first three groups are little-endian.
  std::array<uint8_t, 16> bytes{};

  static std::optional<Guid> FromBytes(ByteView bytes);
  /// The 8-4-4-4-12 form, with or without braces.
  static std::optional<Guid> Parse(TextView text);

  /// The registry form: braces and upper-case digits.
  Text ToString() const;
  /// Lower-case digits and no braces, as SDDL and the schema have it.
  Text ToBareString() const;
  /// The stored bytes as 32 lower-case digits, the form of a "<GUID=" path.
  Text ToHexString() const;
  bool IsZero() const { return *this == Guid(); }

  auto operator<=>(const Guid&) const = default;
};

}  // namespace vekt
