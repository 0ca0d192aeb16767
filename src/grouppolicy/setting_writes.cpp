// The changes go to the engine's copy, which is saved only when all of them succeeded. So neither a failure nor an
// incomplete description leaves half a setting in the GPO.
#include "grouppolicy/gpo_engine.h"
#include "grouppolicy/gpo_failures.h"
#include "grouppolicy/gpo_management.h"
#include "grouppolicy/reg_setting.h"
#include "grouppolicy/registry_texts.h"

namespace vekt {
namespace {

/// The "noOfChars" of a text area without lines: just the two terminators.
constexpr int32_t kEmptyMultiStringLength = 2;

template <class T>
Status UntilFailure(const std::vector<T>& items, auto step) {
  for (const T& item : items) {
    if (Status status = step(item); !status.ok()) return status;
  }
  return {};
}

Status UnlessMissing(const Status& status) { return status == win32::kFileNotFound ? Status() : status; }

RegistryType TypeOf(const Properties& fields, TextView key) {
  return static_cast<RegistryType>(fields.Get<int32_t>(key));
}

Status DeleteRegValues(const RegistryKey& root, TextView path, const Texts& names) {
  const Result<RegistryKey> key = root.Open(path);
  if (!key) return UnlessMissing(key.error());
  return UntilFailure(names, [&](const Text& name) { return UnlessMissing(key->DeleteValue(name)); });
}

Status DeleteAllRegValues(const RegistryKey& root, TextView path) {
  const Result<RegistryKey> key = root.Open(path);
  if (!key) return UnlessMissing(key.error());
  const auto values = key->ListValues();
  if (!values) return values.error();
  return UntilFailure(*values, [&](const Result<RegistryValueName>& value) {
    return value ? key->DeleteValue(value->name) : value.error();
  });
}

Result<bool> IsEmptyKey(const RegistryKey& root, TextView path) {
  const Result<RegistryKey> key = root.Open(path);
  if (!key) return Fail(key.error());
  const auto subkeys = key->ListSubkeys();
  const auto values = key->ListValues();
  if (!subkeys || !values) return Fail(subkeys ? values.error() : subkeys.error());
  return subkeys->empty() && values->empty();
}

/// The key if it is empty, and then each parent that this leaves empty.
Status DeleteEmptyRegKeys(const RegistryKey& root, TextView path) {
  while (!path.empty()) {
    const Result<bool> isEmpty = IsEmptyKey(root, path);
    if (isEmpty != true) return UnlessMissing(StatusOf(isEmpty));
    if (Status status = root.DeleteKey(path); !status.ok()) return status;
    path = path.substr(0, path.contains(u'\\') ? path.rfind(u'\\') : 0);
  }
  return {};
}

Status SetRegValue(const RegistryKey& root, TextView path, TextView name, RegistryType type, TextView text) {
  const Result<RegistryKey> key = root.Create(path);
  if (!key) return key.error();
  const Result<RegistryValue> value = RegistryValueOf(type, text);
  if (value) return key->Write(name, *value);
  if (value.error() != win32::kNotSupported) return value.error();
  Log(kCourse, kUnhandledTypeLine, type);
  return {};
}

struct SettingWriter {
  const RegistryKey& root;
  SettingState state;

  Status WriteComponent(const SettingComponent& component) const {
    if (component.Kind() == ComponentKind::Unknown) {
      Log(kCourse, "*************ERROR: %d compId is not handled in native..", component.Id());
      return {};
    }
    Status status = DeleteRegValues(root, component.KeyPath(), {component.EnabledName(), component.DisabledName()});
    if (!status.ok() || (state == SettingState::Enabled && component.IsDisabledOnly())) return status;

    if (state == SettingState::NotConfigured) status = DeleteEmptyRegKeys(root, component.KeyPath());
    if (state == SettingState::Enabled) status = WriteEnabled(component);
    if (state == SettingState::Disabled) status = WriteDisabled(component);
    if (!status.ok()) return status;

    const bool isBox = component.Kind() == ComponentKind::ComboBox || component.Kind() == ComponentKind::CheckBox;
    return isBox && component.fields.Find<int32_t>(u"subValConfigExists") == 1 ? WriteSubValues(component.fields)
                                                                               : Status();
  }

  Status WriteEnabled(const SettingComponent& component) const {
    const Properties& fields = component.fields;
    const ComponentKind kind = component.Kind();
    if (kind == ComponentKind::TextArea) return WriteTextArea(component);
    if (kind == ComponentKind::CheckBox && !fields.Get<bool>(u"checkBoxSettingState")) return WriteDisabled(component);

    const auto data = fields.Get<Text>(u"enabledValue");
    if (kind == ComponentKind::ComboBox) {
      if (const std::optional<Text> deletedItem = fields.Find<Text>(u"delItemValName")) {
        return SetRegValue(root, component.KeyPath(), *deletedItem, RegistryType::String, data);
      }
    }
    return SetRegValue(root, component.KeyPath(), component.EnabledName(), TypeOf(fields, u"enabledDataType"), data);
  }

  Status WriteDisabled(const SettingComponent& component) const {
    const Properties& fields = component.fields;
    if (component.Kind() == ComponentKind::CheckBox &&
        EqualsIgnoreCase(fields.Find<Text>(u"isValidDisabledValName").value_or(Text()), u"false")) {
      return {};
    }
    return SetRegValue(root, component.KeyPath(), component.DisabledName(), TypeOf(fields, u"disabledDataType"),
                       fields.Get<Text>(u"disabledValue"));
  }

  Status WriteTextArea(const SettingComponent& textArea) const {
    const Properties& fields = textArea.fields;
    const bool isEmpty = fields.Find<int32_t>(u"noOfChars") == kEmptyMultiStringLength;
    const RegistryValue value{TypeOf(fields, u"enabledDataType"),
                              BuildMultiString(isEmpty ? Texts() : fields.Get<Texts>(u"enabledValue"))};
    const Text path = textArea.KeyPath();
    const Text name = textArea.EnabledName();
    const Result<RegistryKey> key = root.Create(path);
    if (!key) {
      Log(kCourse, "Error in RegCreateKeyEx for textarea component for keyPath %ws and valName %ws: %0x", path, name,
          key.error());
      return key.error();
    }
    Status status = key->Write(name, value);
    if (!status.ok()) {
      Log(kCourse, "Error in RegSetValueEx for textarea component for keyPath %ws and valName %ws: %0x", path, name,
          status);
    }
    return status;
  }

  /// The further values that go with a box's choice. Those of all its choices are removed first.
  Status WriteSubValues(const Properties& fields) const {
    const auto allPaths = fields.Get<Texts>(u"allKeyPaths");
    Status removed = UntilFailure(allPaths, [&](const Text& path) {
      return DeleteRegValues(root, path, fields.Get<Properties>(u"allKeyPathValNames").Get<Texts>(path));
    });
    if (!removed.ok()) return removed;
    if (state == SettingState::NotConfigured) {
      return UntilFailure(allPaths, [&](const Text& path) { return DeleteEmptyRegKeys(root, path); });
    }
    if (state != SettingState::Enabled && state != SettingState::Disabled) return {};
    return UntilFailure(fields.Get<Texts>(u"keyPaths"), [&](const Text& path) {
      return WriteItems(path, fields.Get<Properties>(u"keyPathValNameDetails").Get<ArrayList>(path), std::nullopt);
    });
  }

  Status WriteList(const Properties& list) const {
    const auto path = list.Get<Text>(u"keyPath");
    if (Status status = DeleteAllRegValues(root, path); !status.ok()) return status;
    if (state == SettingState::NotConfigured) return DeleteEmptyRegKeys(root, path);
    return WriteItems(path, list.Get<ArrayList>(u"items"), RegistryType::String);
  }

  /// Without `type`, each item names its own.
  Status WriteItems(TextView path, const ArrayList& items, std::optional<RegistryType> type) const {
    return UntilFailure(items.ToVector<Properties>(), [&](const Properties& item) {
      return SetRegValue(root, path, item.Get<Text>(u"valName"), type ? *type : TypeOf(item, u"dataType"),
                         item.Get<Text>(u"value"));
    });
  }
};

/// When it is false, the reason has been reported.
bool WriteSetting(const Session& session, const OpenedGpo& gpo, PolicySection section, const ArrayList& components,
                  const ArrayList& lists, SettingState state) {
  const Result<RegistryKey> root = OpenSection(session, gpo, section);
  if (!root) return false;
  const SettingWriter writer{*root, state};
  Status status = UntilFailure(components.ToVector<Properties>(),
                               [&](const Properties& fields) { return writer.WriteComponent({fields}); });
  if (status.ok()) {
    status = UntilFailure(lists.ToVector<Properties>(), [&](const Properties& list) { return writer.WriteList(list); });
  }
  if (!status.ok()) ReportGpoFailure(session, status);
  return status.ok();
}

}  // namespace

std::optional<Properties> GPOManagement::UpdateGpoRegSetting(const Text& gpoDn, const ArrayList& components,
                                                             const ArrayList& lists, int32_t state,
                                                             bool isMachine) const {
  const Result<OpenedGpo> gpo =
      OpenGpo(*this, gpoDn,
              {.notCreated = "Error in IGroupPolicyObject initialization in UpdateGpoRegSetting: %0x",
               .notOpened = "Error in OpenDSGPO is: %0x",
               .opening = "Going to load gpo reg..."});
  if (!gpo) return Properties();
  Log(kCourse, "loaded gpo reg...");

  const PolicySection section = SectionOf(isMachine);
  if (WriteSetting(*this, *gpo, section, components, lists, static_cast<SettingState>(state))) {
    const Status saved = gpo->engine.Save(section);
    if (!saved.ok()) LogAndReport(*this, {saved}, "***********Error in SAVING GPO: %0x");
  }
  return Properties();
}

}  // namespace vekt
