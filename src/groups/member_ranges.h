#pragma once

#include <cstdint>
#include <optional>

#include "platform/directory/directory.h"

namespace vekt {

/// The `member` values of a group, read one range at a time and only as they are wanted.
class MemberRanges {
 public:
  explicit MemberRanges(DirectoryEntry group) : group_(std::move(group)) {}

  /// Nothing after the last one, or when a range cannot be read.
  std::optional<Text> Next();

 private:
  void ReadRange(uint32_t first);

  DirectoryEntry group_;
  Texts range_;
  size_t position_ = 0;
  std::optional<uint32_t> continuesAt_ = 0;
  Status status_;
};

}  // namespace vekt
