// A registry-based setting as Java describes it: components, each one registry value behind a control of the editor,
// and lists, each a key whose values have free names. Key paths start at the root of the GPO's section.
#pragma once

#include <cstdint>
#include <optional>

#include "core/session.h"
#include "platform/registry.h"

namespace vekt {

/// The numbers are Java's.
enum class SettingState : int32_t { Undecided = -1, Enabled = 1, Disabled = 2, NotConfigured = 3 };

enum class ComponentKind {
  /// The value that says no more than that the setting is on or off.
  Switch,
  /// A text or a number.
  Field,
  ComboBox,
  CheckBox,
  TextArea,
  Unknown,
};

/// In a list's key, it tells clients to remove the values that they have.
inline constexpr TextView kDeleteValuesMarker = u"**delvals.";

inline constexpr NumberFormat kUnhandledTypeLine = "***********ERROR: Need to handle data type: %d*******";
inline constexpr FormatString<ArgKind::String, ArgKind::String, ArgKind::Number> kValueNotQueriedLine =
    "Error in querying valname %ws in subKey %ws and code is %0x";

/// Its fields are read when they are needed, since Java sends only those that a component's kind and state call for.
struct SettingComponent {
  Properties fields;

  int32_t Id() const { return fields.Get<int32_t>(u"compId"); }
  ComponentKind Kind() const;
  bool IsDisabledOnly() const { return fields.Get<bool>(u"isDisabledValOnly"); }
  Text KeyPath() const { return fields.Get<Text>(u"keyPath"); }
  Text EnabledName() const { return fields.Get<Text>(u"enabledValName"); }
  Text DisabledName() const { return fields.Get<Text>(u"disabledValName"); }
  /// Whether both states use one value, and differ in its data.
  bool HasOneName() const { return EqualsIgnoreCase(EnabledName(), DisabledName()); }
};

/// A value that a check box sets when it is checked, or when it is not.
struct CheckBoxMark {
  Text keyPath;
  Text valueName;
  Text data;

  /// From an entry of the check-box map, which may lack either.
  static std::optional<CheckBoxMark> Read(const Properties& entry, bool checked);
};

/// Each item is checked when it is first needed.
struct RegSetting {
  /// The keys, in order, and the Properties that lead from each to its description.
  JavaObject componentKeys;
  JavaObject components;
  JavaObject listKeys;
  JavaObject lists;
  /// By component key, for the components that need an entry.
  JavaObject valueMap;
  JavaObject checkBoxMap;
  JavaObject comboBoxMap;

  SettingComponent Component(TextView key) const { return {components.As<Properties>().Get<Properties>(key)}; }
  Properties List(TextView key) const { return lists.As<Properties>().Get<Properties>(key); }
  /// "enabledValue" and "disabledValue".
  Properties ValuesOf(TextView key) const { return valueMap.As<Properties>().Get<Properties>(key); }
  std::optional<Properties> CheckBoxOf(TextView key) const {
    return checkBoxMap.As<Properties>().Find<Properties>(key);
  }
  std::optional<Properties> ComboBoxOf(TextView key) const {
    return comboBoxMap.As<Properties>().Find<Properties>(key);
  }
};

/// Whether a key or value could not be had for another reason than that it is missing.
template <class T>
bool IsUnreadable(const Result<T>& item) {
  return !item && item.error() != win32::kFileNotFound;
}

/// A failure is reported, and leaves the state undecided.
SettingState EvaluateRegSettingState(const Session& session, const RegSetting& setting, const RegistryKey& root);
/// Puts "curVal" into the components and lists of an enabled setting, up to the first failure, which is reported.
void PutCurrentValues(const Session& session, const RegSetting& setting, const RegistryKey& root);

}  // namespace vekt
