// A user's terminal-services settings in a result row. They are asked of the chosen controller, not of the directory.
#pragma once

#include "core/session.h"
#include "platform/terminal_services.h"

namespace vekt {

/// The name by which the terminal services know the chosen controller. When there is none, that is logged and the
/// controller's own name serves.
Text TerminalServerName(const Session& session, LogChannel channel = LogChannel::General, LogLevel level = kDetail);

/// Puts the setting into `row` under `key`, as a list of one String. False when it cannot be read.
bool FillTSString(const Session& session, const Text& user, const Properties& row,
                  const TerminalServiceSetting& setting, TextView key);
/// The same for the setting that `name` names; any other name puts nothing.
void FillTSProperty(const Session& session, const Text& user, TextView name, const Properties& row);

}  // namespace vekt
