#pragma once

#include <cstdint>
#include <optional>

#include "base/file_time.h"

namespace vekt {

/// How much of the tombstone lifetime has passed since a failing partner last replicated: from 1, less than a quarter,
/// to 6, all of it. An unknown lifetime is the directory's default.
int32_t GetErrorLegend(FileTime lastSuccess, FileTime now, std::optional<uint32_t> lifetimeDays);

}  // namespace vekt
