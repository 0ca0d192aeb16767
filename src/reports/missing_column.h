#pragma once

#include "core/java/log.h"

namespace vekt {

/// Passes on what a row test has read from its row, and logs `line` with the code when the row lacked it.
template <class Column>
Column LogIfMissing(Column column, NumberFormat line) {
  if (!column) Log(kCourse, line, hresult::kColumnNotSet);
  return column;
}

}  // namespace vekt
