#pragma once

#include <cstdint>
#include <optional>

#include "core/session.h"

namespace vekt {

/// What the Java server needs to know to configure a domain. It builds its connection Properties from these answers.
class DomainConfig : public HandlerBase {
 public:
  // Without a connection, as the process: discovery.cpp.
  std::optional<Text> GetLocalRootDomainNamingContext();
  std::optional<ArrayList> GetDCName(const std::optional<Text>& domain);
  std::optional<Text> GetLocalDomain();
  /// 1 also when the machine's own domain cannot be told.
  int32_t IsLocalDomain(const Text& domain);
  /// Tells Java of the machine's own domain or, failing that, of the first one that it can see.
  void DiscoverDomains();

  // With the controllers and the account that their argument names: domain_details.cpp, bind_timing.cpp.
  /// Empty when no listed controller can be bound, or none serves the named domain.
  Properties GetDomainDetails(const Properties& domain);
  /// How long a bind to each listed controller takes, so that Java can sort them.
  ArrayList DCSelectionIntelligence(const Properties& domain);

  // On the configured connection: domain_facts.cpp, admin_privilege.cpp, global_catalogs.cpp.
  /// One String, or an ArrayList of none or several.
  JavaObject GetUpnSuffixes();
  std::optional<Text> GetDomainSid();
  std::optional<Text> GetDomainGuid();
  std::optional<ArrayList> GetTrustDetails();

  /// Whether the account is in one of the administrator groups. It only drives a warning, so it is 1 when in doubt.
  int32_t CheckAdminPrivilege(const std::optional<Text>& catalog);

  /// With two leading backslashes.
  std::optional<Text> GetNearestGC(const std::optional<Text>& domain);
  /// At most one name.
  ArrayList GetGCs();
  /// Those of the hosts that are ready to serve as global catalogs.
  ArrayList GetGCList(const ArrayList& hosts);
};

}  // namespace vekt
