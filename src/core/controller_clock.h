#pragma once

#include "base/file_time.h"
#include "core/session.h"

namespace vekt {

/// The chosen controller's clock, asked as the session's account; this machine's when that fails. `answered` is logged
/// when the controller answers.
FileTime ControllerTime(const Session& session, PlainFormat answered);

}  // namespace vekt
