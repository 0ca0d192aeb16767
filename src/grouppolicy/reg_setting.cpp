#include "grouppolicy/reg_setting.h"

namespace vekt {

ComponentKind SettingComponent::Kind() const {
  using enum ComponentKind;
  constexpr ComponentKind kById[] = {Unknown, Switch,  Field,    ComboBox, ComboBox, CheckBox,
                                     Field,   Unknown, TextArea, Field,    Field};
  const auto id = static_cast<uint32_t>(Id());
  return id < std::size(kById) ? kById[id] : Unknown;
}

std::optional<CheckBoxMark> CheckBoxMark::Read(const Properties& entry, bool checked) {
  const std::optional<Text> keyPath = entry.Find<Text>(checked ? u"enabKeyPath" : u"disabKeyPath");
  if (!keyPath) return std::nullopt;
  return CheckBoxMark{*keyPath, entry.Get<Text>(checked ? u"enabValName" : u"disabValName"),
                      entry.Get<Text>(checked ? u"enabValue" : u"disabValue")};
}

}  // namespace vekt
