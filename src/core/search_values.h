// Searches whose whole result is wanted at once. They search the subtree, and only log their failures.
#pragma once

#include <cstdint>

#include "core/java/collections.h"
#include "platform/directory/directory.h"

namespace vekt {

/// Every value of every named attribute of every row. A size limit of 0 is none.
Texts GetColumnValues(const DirectoryEntry& base, TextView filter, const Names& attributes, uint32_t sizeLimit = 0);

struct RowValueOptions {
  /// The keys of the first attributes; the others are their own keys.
  Names displayKeys;
  /// Each value stands in a list of its own.
  bool asLists = false;
};

/// One Properties for each row, with the last value of each attribute.
ArrayList GetRowValues(const DirectoryEntry& base, TextView filter, const Names& attributes,
                       const RowValueOptions& options = {});

}  // namespace vekt
