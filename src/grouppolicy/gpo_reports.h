#pragma once

#include "core/java/listener.h"
#include "grouppolicy/gpo_management.h"

namespace vekt {

/// The Group Policy reports. Unless a report says otherwise, `attributes` are those of its GPOs.
class GPOReports : public GPOManagement {
 public:
  // gpo_searches.cpp
  /// `attributes` are those of the containers.
  void GetBlockedInheritanceContainers(const Names& attributes, const Listener& listener) const;
  void GetGPOsWithListener(const Text& filter, const Names& attributes, const Listener& listener) const;
  /// Nothing when no GPO matches.
  std::optional<ArrayList> GetGPOsWithoutListener(const Text& filter, const Names& attributes) const;
  void GetLinkedGPOS(const Names& attributes, const Texts& containerGuids, const Listener& listener) const;

  // link_reports.cpp
  void GetDomainLinkedGPOs(const Names& attributes, const Listener& listener) const;
  void GetOULinkedGPOs(const Names& attributes, const Listener& listener) const;
  void GetSiteLinkedGPOs(const Names& attributes, const Listener& listener) const;
  void GetUnusedGPOs(const Names& attributes, const Listener& listener) const;

  // sysvol_reports.cpp
  void GetGPOsWithScript(const Names& attributes, const Listener& listener) const;
  /// No DNs means every GPO.
  void GetGPOVersionComp(const Names& attributes, const Texts& controllers, const Texts& gpoDns,
                         const Listener& listener) const;

  // inheritance_report.cpp
  /// Connects the session itself, with what `connections` holds under `namingContext`.
  void GetAllGPOLinks(const Text& namingContext, const Properties& connections, const Names& attributes,
                      const Texts& containerDns, bool walksUp, bool includesDisabled, bool putsEnforcedFirst,
                      const Listener& listener);

  // permission_report.cpp
  void GetGPOAcls(const Text& filter, const Names& attributes, const Listener& listener) const;

  // empty_ou_report.cpp
  void GetEmptyOUsWithGPOS(const Names& attributes, const Listener& listener);
};

}  // namespace vekt
