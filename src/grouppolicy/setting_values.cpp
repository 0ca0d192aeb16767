#include "grouppolicy/gpo_failures.h"
#include "grouppolicy/reg_setting.h"
#include "grouppolicy/registry_texts.h"

namespace vekt {
namespace {

constexpr TextView kCurrentValueKey = u"curVal";

/// Null when there is nothing to show.
using CurrentValue = Result<JavaObject>;

JavaObject TruthOrNull(std::optional<bool> truth) {
  return truth ? JavaObject::String(TruthText(*truth)) : JavaObject();
}

JavaObject ToShown(const RegistryValue& value) {
  if (value.type == RegistryType::MultiString) return ArrayList::OfTexts(value.AsTexts());
  const bool isShown = IsTextType(value.type) || value.type == RegistryType::Dword;
  return isShown ? JavaObject::String(RegistryDataText(value)) : JavaObject();
}

struct ValueReader {
  const Session& session;
  const RegSetting& setting;
  const RegistryKey& root;

  CurrentValue OfComponent(const Text& componentKey, const SettingComponent& component) const {
    const ComponentKind kind = component.Kind();
    if (kind == ComponentKind::Switch) return JavaObject();
    const Result<RegistryKey> key = root.Open(component.KeyPath());
    if (!key) {
      return FailReported(session, key.error(), "Unexpectedly keyPath %ws is not opened and error code is %0x",
                          component.KeyPath());
    }
    if (kind == ComponentKind::Unknown) return JavaObject();
    if (kind == ComponentKind::CheckBox) return OfCheckBox(*key, componentKey, component);

    const Result<RegistryValue> value = key->Read(component.EnabledName());
    if (value) return ToShown(*value);
    if (kind == ComponentKind::ComboBox && !IsUnreadable(value)) return OfDeletedChoice(*key, component);
    return FailToRead(value.error(), component.EnabledName(), component);
  }

  CurrentValue FailToRead(const Status& status, TextView name, const SettingComponent& component) const {
    return FailReported(session, status,
                        "Error in getting data type of valName %ws in keyPath %ws and error code is %0x", name,
                        component.KeyPath());
  }

  CurrentValue OfDeletedChoice(const RegistryKey& key, const SettingComponent& comboBox) const {
    Log(kCourse,
        "trying to get disabledValName from registry for the combo box whose enabledValName is not present in reg setting which is enabled. (mostly del item would have been choosen for this combo box)");
    const Text name = comboBox.DisabledName();
    const Result<RegistryValue> value = key.Read(name);
    if (!value) return FailToRead(value.error(), name, comboBox);
    if (value->type == RegistryType::String) return ToShown(*value);
    Log(kCourse,
        "Unexpected data type is present in a combo box disabledValName %ws when the reg setting is enabled...", name);
    return Fail(win32::kInvalidData);
  }

  CurrentValue OfCheckBox(const RegistryKey& key, const Text& componentKey, const SettingComponent& checkBox) const {
    const Text name = checkBox.EnabledName();
    if (checkBox.HasOneName()) {
      const Result<RegistryValue> value = key.Read(name);
      if (!value) return FailToRead(value.error(), name, checkBox);
      return TruthOrNull(HoldsText(*value, setting.ValuesOf(componentKey).Get<Text>(u"enabledValue")));
    }
    if (const std::optional<Properties> entry = setting.CheckBoxOf(componentKey)) {
      for (const bool checked : {true, false}) {
        if (const std::optional<CheckBoxMark> mark = CheckBoxMark::Read(*entry, checked)) {
          return OfMark(*mark, checked, name);
        }
      }
      return JavaObject();
    }
    const Result<RegistryValue> value = key.Read(name);
    if (!IsUnreadable(value)) return TruthOrNull(value.has_value());
    return FailReported(session, value.error(), "Error in getting value of valName %ws in keyPath %ws and code is %0x",
                        name, checkBox.KeyPath());
  }

  /// The box is `checked` when the mark is set, and otherwise the opposite.
  CurrentValue OfMark(const CheckBoxMark& mark, bool checked, TextView boxName) const {
    using Line = decltype(kValueNotQueriedLine);
    const Result<RegistryKey> key = root.Open(mark.keyPath);
    if (IsUnreadable(key)) {
      const Line line =
          checked ? Line("Error in opening keypath %ws of trueList for checkbox valName %ws and code is %0x")
                  : Line("Error in opening keypath %ws of falseList for checkbox valName %ws and code is %0x");
      return FailReported(session, key.error(), line, mark.keyPath, boxName);
    }
    const Result<RegistryValue> value = key ? key->Read(mark.valueName) : Fail(key.error());
    if (IsUnreadable(value)) {
      return FailReported(session, value.error(), kValueNotQueriedLine, mark.valueName, mark.keyPath);
    }
    const std::optional<bool> isSet = value ? HoldsText(*value, mark.data) : false;
    return isSet ? TruthOrNull(*isSet == checked) : JavaObject();
  }

  /// Goes on after a value that fails, and is false then.
  bool ReadList(const Text& path, const ArrayList& items) const {
    const Result<RegistryKey> key = root.Open(path);
    if (!key) {
      LogAndReport(session, {key.error()}, "Unexpectedly dynaVal keyPath %ws is not opened and error code is %0x",
                   path);
      return false;
    }
    const auto values = key->ListValues();
    if (!values) {
      LogAndReport(session, {values.error()}, "RegQueryInfoKey failed: keyPath %ws and error code is %0x", path);
      return false;
    }
    bool isWhole = true;
    for (const Result<RegistryValueName>& listed : *values) {
      if (!listed) {
        LogAndReport(session, {listed.error()}, "RegEnumValue failed: keyPath %ws and error code is %0x", path);
      }
      isWhole &= listed && ReadItem(*key, path, listed->name, items);
    }
    return isWhole;
  }

  bool ReadItem(const RegistryKey& key, TextView path, const Text& name, const ArrayList& items) const {
    if (EqualsIgnoreCase(name, kDeleteValuesMarker)) return true;
    const Result<RegistryValue> value = key.Read(name);
    if (!value) {
      LogAndReport(session, {value.error()},
                   "RegQueryValueEx failed: keyPath %ws, curValName %ws and error code is %0x", path, name);
    } else if (IsTextType(value->type)) {
      const Properties item;
      item.Put(u"valName", name);
      item.Put(u"value", value->AsText());
      items.Add(item);
    } else {
      Log(kCourse, kUnhandledTypeLine, value->type);
    }
    return value.has_value();
  }
};

}  // namespace

void PutCurrentValues(const Session& session, const RegSetting& setting, const RegistryKey& root) {
  const ValueReader reader{session, setting, root};
  for (const Text& key : setting.componentKeys.As<Texts>()) {
    const SettingComponent component = setting.Component(key);
    const CurrentValue value = reader.OfComponent(key, component);
    if (!value) return;
    component.fields.Put(kCurrentValueKey, *value);
  }
  for (const Text& key : setting.listKeys.As<Texts>()) {
    const Properties list = setting.List(key);
    const ArrayList items;
    const bool isWhole = reader.ReadList(list.Get<Text>(u"keyPath"), items);
    list.Put(kCurrentValueKey, items);
    if (!isWhole) return;
  }
}

}  // namespace vekt
