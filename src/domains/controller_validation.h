// The checks that a domain's configuration must pass before its details are read. Each controller that fails one
// gets a warning, and a configuration that is left without controllers a "SEVERE" entry.
#pragma once

#include <optional>
#include <vector>

#include "core/session.h"

namespace vekt {

struct ValidController {
  Text name;
  /// Those with which it could be bound.
  BindFlags flags = kSecureAuthentication;
};

/// The listed controllers that the account can bind, in their order.
std::vector<ValidController> ValidateDomainControllers(const Session& session);

/// The last of them whose domain is the configured one, by its DNS or its flat name.
std::optional<ValidController> ChooseControllerOfDomain(const Session& session,
                                                        const std::vector<ValidController>& controllers);

enum class DomainNameForm { Dns, Flat };
/// The name of the domain at `namingContext`, as `controller` tells it through `server`, an object opened on it.
std::optional<Text> GetDomainName(const DirectoryEntry& server, TextView controller, TextView namingContext,
                                  DomainNameForm form);

}  // namespace vekt
