// What the reports read from a GPO's folder in SYSVOL.
#pragma once

#include <cstdint>

#include "base/text.h"

namespace vekt {

/// A GPO's `gPCFileSysPath` names the domain as its server. This names one controller instead.
Text FolderOnController(TextView folder, TextView domainName, TextView controller);

/// The command lines of a "scripts.ini" from the line with `header` to the line with `otherHeader`. Lines end at the
/// line feed, so a command keeps its carriage return.
Texts ParseScriptCommands(TextView content, TextView header, TextView otherHeader);

/// The version in a "GPT.INI", which writers give with a sign or without; 0 when it has none.
uint32_t ParseGptVersion(TextView content);

}  // namespace vekt
