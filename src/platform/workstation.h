// This machine's place in the network.
#pragma once

#include "base/status.h"
#include "base/text.h"

namespace vekt::workstation {

/// The flat name of the domain or workgroup that it belongs to.
Result<Text> Domain();
/// The domains and workgroups that it can see.
Result<Texts> VisibleDomains();
bool IsDomain(const Text& name);

/// The machine's flat name, and the account that the thread runs as. Empty when they cannot be told.
Text ComputerName();
Text UserName();

}  // namespace vekt::workstation
