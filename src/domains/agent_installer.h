#pragma once

#include <optional>

#include "core/session.h"

namespace vekt {

/// Puts the remote-desktop agent on another machine, as a service that is started on demand, and takes it off again.
/// Nothing is rolled back.
class AgentInstaller : public HandlerBase {
 public:
  using Argument = std::optional<Text>;

  /// `systemFolder` is the machine's own path of the folder that holds `destination`. A failed copy is reported, and
  /// does not stop the installation.
  Status InstallKolAgent(const Argument& machine, const Argument& user, const Argument& password,
                         const Argument& source, const Argument& destination, const Argument& systemFolder) const;
  Status UninstallKolAgent(const Argument& machine, const Argument& user, const Argument& password,
                           const Argument& folder) const;
};

}  // namespace vekt
