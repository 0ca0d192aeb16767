#include "platform/registry.h"

#include "platform/windows/registry_state.h"

namespace vekt {
namespace {

/// Windows' own limits, with the terminator.
constexpr DWORD kKeyNameCapacity = 256;
constexpr DWORD kValueNameCapacity = 16384;

HKEY PredefinedKey(RegistryRoot root) {
  const HKEY keys[] = {HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, HKEY_USERS};
  return keys[static_cast<size_t>(root)];
}

/// The registry's Win32 errors are signed, and must not be taken for HRESULTs.
Status RegistryStatus(LSTATUS result) { return static_cast<Code>(result); }

Status Count(HKEY key, DWORD* subkeys, DWORD* values) {
  return RegistryStatus(RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, subkeys, nullptr, nullptr, values, nullptr,
                                         nullptr, nullptr, nullptr));
}

}  // namespace

RegistryKey RegistryKey::Local(RegistryRoot root) { return RegistryKey(std::make_shared<State>(PredefinedKey(root))); }

Result<RegistryKey> RegistryKey::Connect(TextView host, RegistryRoot root) {
  const auto state = std::make_shared<State>();
  const Status status = RegistryStatus(RegConnectRegistryW(WideOrNull(Text(host)), PredefinedKey(root), &state->key));
  if (!status.ok()) return Fail(status);
  if (state->key != PredefinedKey(root)) state->owner.Reset(state->key);
  return RegistryKey(state);
}

Result<RegistryKey> RegistryKey::Open(TextView path) const {
  if (path.empty()) return *this;
  const auto state = std::make_shared<State>();
  const Status status = RegistryStatus(RegOpenKeyExW(state_->key, Wide(Text(path)), 0, state_->access, &state->key));
  if (!status.ok()) return Fail(status);
  state->owner.Reset(state->key);
  state->access = state_->access;
  state->parent = state_;
  return RegistryKey(state);
}

Result<std::vector<Result<Text>>> RegistryKey::ListSubkeys() const {
  DWORD count = 0;
  if (Status status = Count(state_->key, &count, nullptr); !status.ok()) return Fail(status);
  std::vector<Result<Text>> subkeys;
  for (DWORD index = 0; index < count; ++index) {
    wchar_t name[kKeyNameCapacity];
    DWORD length = kKeyNameCapacity;
    const Status status =
        RegistryStatus(RegEnumKeyExW(state_->key, index, name, &length, nullptr, nullptr, nullptr, nullptr));
    subkeys.push_back(status.ok() ? Result<Text>(FromWide(name, length)) : Fail(status));
  }
  return subkeys;
}

Result<std::vector<Result<RegistryValueName>>> RegistryKey::ListValues() const {
  DWORD count = 0;
  if (Status status = Count(state_->key, nullptr, &count); !status.ok()) return Fail(status);
  std::vector<Result<RegistryValueName>> values;
  std::vector<wchar_t> name(kValueNameCapacity);
  for (DWORD index = 0; index < count; ++index) {
    DWORD length = kValueNameCapacity;
    DWORD type = REG_NONE;
    const Status status =
        RegistryStatus(RegEnumValueW(state_->key, index, name.data(), &length, nullptr, &type, nullptr, nullptr));
    if (status.ok()) {
      values.emplace_back(RegistryValueName{FromWide(name.data(), length), static_cast<RegistryType>(type)});
    } else {
      values.emplace_back(Fail(status));
    }
  }
  return values;
}

Result<RegistryValue> RegistryKey::Read(TextView valueName) const {
  constexpr size_t kUsualSize = 512;
  const Text name(valueName);
  for (Bytes data(kUsualSize);;) {
    DWORD type = REG_NONE;
    DWORD size = static_cast<DWORD>(data.size());
    const LSTATUS result = RegQueryValueExW(state_->key, Wide(name), nullptr, &type, data.data(), &size);
    const bool needsMoreRoom = result == ERROR_MORE_DATA && size > data.size();
    if (result != ERROR_SUCCESS && !needsMoreRoom) return Fail(RegistryStatus(result));
    data.resize(size);
    if (!needsMoreRoom) return RegistryValue{static_cast<RegistryType>(type), std::move(data)};
  }
}

Result<RegistryKey> RegistryKey::Create(TextView path) const {
  const auto state = std::make_shared<State>();
  state->access = KEY_READ | KEY_WRITE;
  const Status status =
      RegistryStatus(RegCreateKeyExW(state_->key, Wide(Text(path)), 0, nullptr, REG_OPTION_NON_VOLATILE, state->access,
                                     nullptr, &state->key, nullptr));
  if (!status.ok()) return Fail(status);
  state->owner.Reset(state->key);
  state->parent = state_;
  return RegistryKey(state);
}

Status RegistryKey::Write(TextView valueName, const RegistryValue& value) const {
  return RegistryStatus(RegSetValueExW(state_->key, Wide(Text(valueName)), 0, static_cast<DWORD>(value.type),
                                       value.data.data(), static_cast<DWORD>(value.data.size())));
}

Status RegistryKey::DeleteValue(TextView valueName) const {
  return RegistryStatus(RegDeleteValueW(state_->key, Wide(Text(valueName))));
}

Status RegistryKey::DeleteKey(TextView path) const {
  return RegistryStatus(RegDeleteKeyW(state_->key, Wide(Text(path))));
}

}  // namespace vekt
