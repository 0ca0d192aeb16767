// The first component that tells a state decides. An unchecked box or a deleted choice also occurs in an enabled
// setting, so it means "disabled" only when nothing after it decides.
#include "grouppolicy/gpo_failures.h"
#include "grouppolicy/reg_setting.h"
#include "grouppolicy/registry_texts.h"

namespace vekt {
namespace {

using enum SettingState;
using Verdict = Result<SettingState>;
using QueryLine = decltype(kValueNotQueriedLine);

constexpr TextFormat kEnabledByNameLine = "Setting enabled because %ws is present.";
constexpr TextTextFormat kEnabledByValueLine = "Setting enabled because valname %ws is present with enabled value %ws";

template <class... Args>
SettingState Decide(SettingState state, FormatFor<Args...> reason, const Args&... args) {
  Log(kDetail, reason, args...);
  return state;
}

bool UsesPresenceRule(const SettingComponent& component) {
  const auto valueType = component.fields.Get<int32_t>(u"valueType");
  return valueType == 2 || valueType == 3 || (valueType == 1 && !component.HasOneName());
}

void LogForeignValue(const RegistryValue& value, TextView enabled, TextView disabled) {
  const Text data = RegistryDataText(value);
  if (value.type == RegistryType::Dword) {
    Log(kCourse,
        "This reg setting is not configured and enabledValue is %ws and disabledValue is %ws and strDword is %ws and dataDword int is %lu..",
        enabled, disabled, data, value.AsNumber());
  } else if (value.type == RegistryType::Qword) {
    Log(kCourse,
        "This reg setting is not configured and enabledValue is %ws and disabledValue is %ws and strQword is %ws and dataQword int is %llu..",
        enabled, disabled, data, value.AsNumber());
  } else {
    Log(kCourse,
        "This reg setting is not configured and enabledValue is %ws and disabledValue is %ws and dataStr is %ws..",
        enabled, disabled, data);
  }
}

class StateDecision {
 public:
  StateDecision(const Session& session, const RegSetting& setting, const RegistryKey& root)
      : session_(session), setting_(setting), root_(root) {}

  Verdict Run() {
    for (const Text& key : setting_.componentKeys.As<Texts>()) {
      if (Verdict verdict = OfComponent(key); verdict != Undecided) return verdict;
    }
    // Any list decides, so the others are never looked at.
    const auto listKeys = setting_.listKeys.As<Texts>();
    if (!listKeys.empty()) return OfList(setting_.List(listKeys.front()).Get<Text>(u"keyPath"));

    if (checkBoxDisabled_) {
      return Decide(Disabled,
                    "Setting is disabled since a disabled checkbox is found and no other key val name is there");
    }
    if (comboBoxDisabled_) {
      return Decide(
          Disabled,
          "Setting is disabled since a disabledValName combo box is found and no other key val name is there");
    }
    return Undecided;
  }

 private:
  /// The states that a component's map entry speaks for, so that its own value names do not.
  struct Mapped {
    bool enabled = false;
    bool disabled = false;
  };

  /// A failure other than a missing key has been reported.
  Result<RegistryKey> Open(TextView path) const {
    Result<RegistryKey> key = root_.Open(path);
    if (IsUnreadable(key)) LogAndReport(session_, {key.error()}, "Error in opening Reg Key %ws and code is: %0x", path);
    return key;
  }

  /// A failure other than a missing value has been reported.
  Result<RegistryValue> Read(const RegistryKey& key, TextView path, TextView name,
                             QueryLine line = kValueNotQueriedLine) const {
    Result<RegistryValue> value = key.Read(name);
    if (IsUnreadable(value)) LogAndReport(session_, {value.error()}, line, name, path);
    return value;
  }

  /// Enabled when the key has the one name, else Disabled when it has the other, else NotConfigured.
  Verdict ByNames(const RegistryKey& key, const SettingComponent& names, QueryLine line = kValueNotQueriedLine) const {
    for (const SettingState state : {Enabled, Disabled}) {
      const Text name = state == Enabled ? names.EnabledName() : names.DisabledName();
      const Result<RegistryValue> value = Read(key, names.KeyPath(), name, line);
      if (value) return state;
      if (IsUnreadable(value)) return Fail(value.error());
    }
    return NotConfigured;
  }

  Verdict OfComponent(const Text& key) {
    const SettingComponent component = setting_.Component(key);
    if (component.IsDisabledOnly()) return Undecided;

    Mapped mapped;
    Verdict verdict = Undecided;
    if (component.Kind() == ComponentKind::CheckBox) {
      if (const std::optional<Properties> entry = setting_.CheckBoxOf(key)) verdict = OfCheckBox(*entry, mapped);
    } else if (component.Kind() == ComponentKind::ComboBox) {
      if (const std::optional<Properties> entry = setting_.ComboBoxOf(key)) verdict = OfComboBox({*entry}, mapped);
    }
    if (verdict != Undecided) return verdict;

    const Text path = component.KeyPath();
    const Result<RegistryKey> opened = Open(path);
    if (IsUnreadable(opened)) return Fail(opened.error());
    if (!opened) return Decide(NotConfigured, "Setting not configured because reg key %ws itself not present", path);
    return UsesPresenceRule(component) ? ByPresence(*opened, component, mapped)
                                       : ByValue(*opened, component, setting_.ValuesOf(key));
  }

  Result<bool> IsSet(const std::optional<CheckBoxMark>& mark) const {
    if (!mark) return false;
    const Result<RegistryKey> key = Open(mark->keyPath);
    if (!key && !IsUnreadable(key)) Log(kDetail, "key %ws itself not present", mark->keyPath);
    const Result<RegistryValue> value = key ? Read(*key, mark->keyPath, mark->valueName) : Fail(key.error());
    if (IsUnreadable(value)) return Fail(value.error());

    const std::optional<bool> matches = value ? HoldsText(*value, mark->data) : std::nullopt;
    if (matches == false) {
      Log(kDetail, "Some other value %ws is present for %ws", RegistryDataText(*value), mark->valueName);
    }
    return matches.value_or(false);
  }

  Verdict OfCheckBox(const Properties& entry, Mapped& mapped) {
    const std::optional<CheckBoxMark> checked = CheckBoxMark::Read(entry, true);
    const Result<bool> isChecked = IsSet(checked);
    if (!isChecked) return Fail(isChecked.error());
    if (*isChecked) return Decide(Enabled, kEnabledByValueLine, checked->valueName, checked->data);

    const std::optional<CheckBoxMark> unchecked = CheckBoxMark::Read(entry, false);
    const Result<bool> isUnchecked = IsSet(unchecked);
    if (!isUnchecked) return Fail(isUnchecked.error());
    if (*isUnchecked) {
      checkBoxDisabled_ = true;
      Log(kDetail, "Setting checkBoxDisabled because valname %ws is present with disabled value %ws",
          unchecked->valueName, unchecked->data);
    }
    mapped = {.enabled = checked.has_value(), .disabled = unchecked.has_value()};
    return Undecided;
  }

  Verdict OfComboBox(const SettingComponent& choice, Mapped& mapped) {
    mapped.disabled = true;
    const Result<RegistryKey> key = Open(choice.KeyPath());
    if (IsUnreadable(key)) return Fail(key.error());
    if (!key) return Decide(NotConfigured, "key %ws itself not present hence not configured", choice.KeyPath());

    Verdict found = ByNames(*key, choice, "Error in querying valname %ws in delTypeKey %ws and code is %0x");
    if (!found) return found;
    if (found == Enabled) return Decide(Enabled, kEnabledByNameLine, choice.EnabledName());
    if (found == NotConfigured) {
      return Decide(NotConfigured, "since both enabled and disabled val names are absent, setting as not configured.");
    }
    comboBoxDisabled_ = true;
    return Decide(Undecided, "Setting comboBoxDisabled because disabValName %ws is present", choice.DisabledName());
  }

  Verdict ByPresence(const RegistryKey& key, const SettingComponent& component, Mapped mapped) {
    Verdict found = ByNames(key, component);
    if (!found) return found;
    if (found == Enabled) {
      return mapped.enabled ? Undecided : Decide(Enabled, kEnabledByNameLine, component.EnabledName());
    }
    if (found == Disabled) {
      if (mapped.disabled || NoteIfCheckBox(component)) return Undecided;
      return Decide(Disabled, "Setting disabled because %ws is present.", component.DisabledName());
    }
    if (checkBoxDisabled_) return Undecided;
    return Decide(NotConfigured,
                  "Setting not configured because both enabled and disabled valnames are absent (%ws, %ws).",
                  component.EnabledName(), component.DisabledName());
  }

  Verdict ByValue(const RegistryKey& key, const SettingComponent& component, const Properties& values) {
    const Text name = component.EnabledName();
    const Result<RegistryValue> value = Read(key, component.KeyPath(), name);
    if (IsUnreadable(value)) return Fail(value.error());
    if (!value) return Decide(NotConfigured, "Setting not configured because valname %ws is not present", name);

    const auto enabled = values.Get<Text>(u"enabledValue");
    const std::optional<bool> isEnabled = HoldsText(*value, enabled);
    if (!isEnabled) return Undecided;
    if (*isEnabled) return Decide(Enabled, kEnabledByValueLine, name, enabled);

    const auto disabled = values.Get<Text>(u"disabledValue");
    if (HoldsText(*value, disabled) == false) {
      LogForeignValue(*value, enabled, disabled);
      return NotConfigured;
    }
    if (NoteIfCheckBox(component)) return Undecided;
    return Decide(Disabled, "Setting disabled because valname %ws is present with disabled value %ws", name, disabled);
  }

  /// For a component that was found disabled.
  bool NoteIfCheckBox(const SettingComponent& component) {
    const bool isCheckBox = component.Kind() == ComponentKind::CheckBox;
    checkBoxDisabled_ |= isCheckBox;
    return isCheckBox;
  }

  Verdict OfList(const Text& path) const {
    const Result<RegistryKey> key = Open(path);
    if (IsUnreadable(key)) return Fail(key.error());
    if (!key) return NotConfigured;

    const auto values = key->ListValues();
    if (!values) {
      return FailReported(session_, values.error(), "Error in getting no of val names present in key %ws: %0x", path);
    }
    if (values->size() != 1) return values->empty() ? NotConfigured : Enabled;
    const Result<RegistryValue> marker = key->Read(kDeleteValuesMarker);
    if (IsUnreadable(marker)) {
      return FailReported(session_, marker.error(), "Error in getting value of **delvals. from key %ws is: %0x", path);
    }
    return marker ? Disabled : Enabled;
  }

  const Session& session_;
  const RegSetting& setting_;
  const RegistryKey& root_;
  bool checkBoxDisabled_ = false;
  bool comboBoxDisabled_ = false;
};

}  // namespace

SettingState EvaluateRegSettingState(const Session& session, const RegSetting& setting, const RegistryKey& root) {
  return StateDecision(session, setting, root).Run().value_or(Undecided);
}

}  // namespace vekt
