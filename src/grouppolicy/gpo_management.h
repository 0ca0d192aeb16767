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

  // gpo_lifecycle.cpp
  /// `nameForProgram` goes to "CreateGPO.exe", which is tried when the engine is refused.
  void CreateGPO(const Text& nameForProgram, const Text& displayName, const Properties& result) const;
  void DeleteGPO(const Text& gpoDn) const;

  // setting_reads.cpp. RegSetting describes the items of a setting.
  void GetRegSettingsState(const Text& gpoDn, bool isMachine, const ArrayList& settings, const JavaObject& valueMap,
                           const JavaObject& checkBoxMap, const JavaObject& comboBoxMap, const ArrayList& rows) const;
  int32_t GetRegSettingDetails(const Text& gpoDn, bool isMachine, const JavaObject& components, const JavaObject& lists,
                               const JavaObject& valueMap, const JavaObject& checkBoxMap, const JavaObject& comboBoxMap,
                               const JavaObject& componentKeys, const JavaObject& listKeys) const;
  /// Each Properties leads from a setting's identifier to its item.
  std::optional<Properties> GetAllRegSettingDetails(const Text& gpoDn, const ArrayList& userIds,
                                                    const ArrayList& machineIds, const Properties& components,
                                                    const Properties& lists, const Properties& valueMaps,
                                                    const Properties& checkBoxMaps, const Properties& comboBoxMaps,
                                                    const Properties& componentKeys, const Properties& listKeys) const;

  // setting_writes.cpp
  std::optional<Properties> UpdateGpoRegSetting(const Text& gpoDn, const ArrayList& components, const ArrayList& lists,
                                                int32_t state, bool isMachine) const;

  // registry_picker.cpp
  void GetSubKeysAndValueDetails(const ArrayList& requests, const ArrayList& results, const Text& mode,
                                 const Text& server) const;
  std::optional<Text> GetRegistryKeyValue(const Text& rootName, const Text& path, const Text& valueName,
                                          const Text& server) const;

  // machine_pickers.cpp
  void GetFilesAndDirectories(const Text& folder, const Properties& result) const;
  void GetServicesInDC(const Text& machine, const ArrayList& result) const;
  std::optional<Text> GetRemoteComputerDateTime(const Text& machine) const;

  // preference_files.cpp
  void WriteToFile(const Text& source, const Text& destination) const;
  void RemoveFile(const Text& path) const;
  std::optional<Text> GetNewGuid() const;

  // object_permissions.cpp
  std::optional<ArrayList> GetObjectPermissions(const Text& dn) const;
  std::optional<Properties> SetObjectPermissions(const Text& dn, const ArrayList& permissions) const;
  /// 1 when the DACL that `editor` returned was written.
  int32_t RemoveAceBySDDL(const Properties& request, const JavaObject& editor) const;
};

}  // namespace vekt
