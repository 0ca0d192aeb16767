#include "grouppolicy/gpo_engine.h"
#include "grouppolicy/gpo_management.h"
#include "grouppolicy/reg_setting.h"

namespace vekt {
namespace {

int32_t ReadDetails(const Session& session, const OpenedGpo& gpo, PolicySection section, const RegSetting& setting) {
  Log(kCourse, "loaded gpo reg...");
  const Result<RegistryKey> root = OpenSection(session, gpo, section);
  const SettingState state = root ? EvaluateRegSettingState(session, setting, *root) : SettingState::Undecided;
  if (state == SettingState::Enabled) PutCurrentValues(session, setting, *root);
  return std::to_underlying(state);
}

}  // namespace

void GPOManagement::GetRegSettingsState(const Text& gpoDn, bool isMachine, const ArrayList& settings,
                                        const JavaObject& valueMap, const JavaObject& checkBoxMap,
                                        const JavaObject& comboBoxMap, const ArrayList& rows) const {
  const Result<OpenedGpo> gpo =
      OpenGpo(*this, gpoDn,
              {.notCreated = "Error in IGroupPolicyObject initialization in GetRegSettingsState: %0x",
               .notOpened = "Error in opening gpo in GetRegSettingsState is: %0x"});
  if (!gpo) return;
  const Result<RegistryKey> root = OpenSection(*this, *gpo, SectionOf(isMachine));
  if (!root) return;

  for (size_t index = 0, count = settings.Size(); index < count; ++index) {
    const auto entry = settings.Get<Properties>(index);
    const RegSetting setting{.componentKeys = entry.Get(u"allRegSettingKeys"),
                             .components = entry.Get(u"allRegSettingProps"),
                             .listKeys = entry.Get(u"allRegSettingDynaValKeys"),
                             .lists = entry.Get(u"allRegSettingDynaValProps"),
                             .valueMap = valueMap,
                             .checkBoxMap = checkBoxMap,
                             .comboBoxMap = comboBoxMap};
    const Properties row;
    row.Put(u"regId", entry.Get(u"regId"));
    row.Put(u"state", JavaObject::Integer(std::to_underlying(EvaluateRegSettingState(*this, setting, *root))));
    rows.Add(row);
  }
}

int32_t GPOManagement::GetRegSettingDetails(const Text& gpoDn, bool isMachine, const JavaObject& components,
                                            const JavaObject& lists, const JavaObject& valueMap,
                                            const JavaObject& checkBoxMap, const JavaObject& comboBoxMap,
                                            const JavaObject& componentKeys, const JavaObject& listKeys) const {
  const Result<OpenedGpo> gpo =
      OpenGpo(*this, gpoDn,
              {.notCreated = "Error in IGroupPolicyObject initialization in GetRegSettingDetails: %0x",
               .notOpened = "Error in OpenDSGPO in GetRegSettingDetails: %0x"});
  if (!gpo) return std::to_underlying(SettingState::Undecided);
  return ReadDetails(*this, *gpo, SectionOf(isMachine),
                     {componentKeys, components, listKeys, lists, valueMap, checkBoxMap, comboBoxMap});
}

std::optional<Properties> GPOManagement::GetAllRegSettingDetails(
    const Text& gpoDn, const ArrayList& userIds, const ArrayList& machineIds, const Properties& components,
    const Properties& lists, const Properties& valueMaps, const Properties& checkBoxMaps,
    const Properties& comboBoxMaps, const Properties& componentKeys, const Properties& listKeys) const {
  Properties states;
  const Result<OpenedGpo> gpo =
      OpenGpo(*this, gpoDn,
              {.notCreated = "Error in IGroupPolicyObject initialization in GetAllRegSettingDetails: %0x",
               .notOpened = "Error in OpenDSGPO in GetAllRegSettingDetails: %0x"});
  if (!gpo) return states;

  for (const bool isMachine : {true, false}) {
    for (const JavaObject& id : (isMachine ? machineIds : userIds).ToVector<JavaObject>()) {
      if (!id) id.RefuseAs(u"is null");
      const RegSetting setting{componentKeys.Get(id), components.Get(id),   listKeys.Get(id),    lists.Get(id),
                               valueMaps.Get(id),     checkBoxMaps.Get(id), comboBoxMaps.Get(id)};
      states.Put(id, JavaObject::Integer(ReadDetails(*this, *gpo, SectionOf(isMachine), setting)));
    }
  }
  return states;
}

}  // namespace vekt
