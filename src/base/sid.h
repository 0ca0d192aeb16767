#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

#include "base/bytes.h"
#include "base/text.h"

namespace vekt {

/// A security identifier. Always well-formed; the default is S-1-0.
class Sid {
 public:
  Sid() = default;
  Sid(uint64_t authority, std::initializer_list<uint32_t> subAuthorities)
      : authority_(authority), subAuthorities_(subAuthorities) {}

  /// Reads the SID at the start of `bytes`; what follows it is left alone.
  static std::optional<Sid> FromBytes(ByteView bytes);
  /// "S-1-5-32-544", or, as on Windows, a two-letter alias of a well-known SID ("BA").
  static std::optional<Sid> Parse(TextView text);

  Bytes ToBytes() const;
  size_t ByteSize() const;
  Text ToString() const;
  /// The bytes in lower-case digits, the form of a "<SID=" path.
  Text ToHexString() const;

  uint64_t authority() const { return authority_; }
  const std::vector<uint32_t>& subAuthorities() const { return subAuthorities_; }
  /// The relative identifier: the last sub-authority, or 0 when there is none.
  uint32_t Rid() const;
  /// This SID without its relative identifier.
  Sid Domain() const;
  /// The account `rid` of this domain SID.
  Sid WithRid(uint32_t rid) const;

  auto operator<=>(const Sid&) const = default;

 private:
  uint64_t authority_ = 0;
  std::vector<uint32_t> subAuthorities_;
};

}  // namespace vekt

template <>
struct std::hash<vekt::Sid> {
  size_t operator()(const vekt::Sid& sid) const noexcept;
};
