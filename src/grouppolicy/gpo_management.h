#pragma once

#include <cstdint>
#include <optional>

#include "core/session.h"

namespace vekt {

enum class LinkMode { Disable, Enable, Enforce, RemoveEnforce };

/// Reads and changes GPOs and their links. Locations are named by GUID. The results are optional because Java expects
/// null from a call that could not connect.
class GPOManagement : public HandlerBase {
 public:
  /// Switches the session to another domain. What is open stays usable. When it is false, the reason has been reported.
  bool Retarget(const Properties& connection) {
    Finish();
    return Init(connection);
  }

  // link_reads.cpp
  std::optional<Properties> GetLinkedGPODetails(const Text& location, const Properties& connections);
  std::optional<Properties> GetGPODetails(const Text& gpoDn, bool inSites, const Properties& connection);
  std::optional<ArrayList> GetAllGPOEnabledObjects() const;

  // link_changes.cpp. A GPO's path is "LDAP://" and its DN.
  std::optional<Properties> UpdateGPLinks(const Text& location, const Text& gpLink) const;
  std::optional<ArrayList> GPOLinkMod(const Text& location, const Texts& gpoPaths, LinkMode mode) const;
  std::optional<ArrayList> GPOLinkModInLocs(const Texts& gpoPaths, const Texts& locations, LinkMode mode) const;
  std::optional<ArrayList> GPOLinkRemove(const Text& location, const Texts& gpoPaths) const;
  std::optional<ArrayList> GPORemoveLinksFrom(const Text& gpoDn, const Texts& locations) const;
  std::optional<Properties> LinkGPOs(const Text& location, const Texts& gpoDns, const Text& option) const;

  // gpo_attributes.cpp
  std::optional<Properties> GPOInheritance(const Text& location, int32_t gPOptions) const;
  std::optional<ArrayList> GPOEnableDisable(int32_t flags, const Texts& gpoGuids) const;
  void SetGPOProperties(const Text& gpoDn, const Properties& attribute) const;
  std::optional<Properties> SearchGPOByName(const Text& displayName) const;
  void RenameGPO(const Text& gpoDn, const Text& displayName) const;
  void GetValidGPOsList(const Texts& gpoDns, const ArrayList& found, const ArrayList& notFound) const;

  // wmi_filters.cpp
  std::optional<ArrayList> GetWMIFilters() const;
  std::optional<Properties> GetAppliedWMIFilter(const Text& gpoDn) const;
  void SetWMIFilter(const Text& gpoDn, const std::optional<Properties>& filter) const;
};

}  // namespace vekt
