// The registry of this machine or of another.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/bytes.h"
#include "base/status.h"
#include "base/text.h"

namespace vekt {

enum class RegistryRoot { ClassesRoot, CurrentUser, LocalMachine, Users };

/// The numbers are Windows'. A value may have any other.
enum class RegistryType : uint32_t {
  None = 0,
  String = 1,
  ExpandString = 2,
  Binary = 3,
  Dword = 4,
  MultiString = 7,
  Qword = 11,
};

/// The accessors do not look at the type, and stay inside the data whatever its length.
struct RegistryValue {
  RegistryType type = RegistryType::None;
  Bytes data;

  /// Up to the first NUL, not expanded.
  Text AsText() const;
  /// Up to the first empty string.
  Texts AsTexts() const;
  /// Little-endian, from at most eight bytes.
  uint64_t AsNumber() const;
};

struct RegistryValueName {
  /// Empty for the key's default value.
  Text name;
  RegistryType type = RegistryType::None;
};

/// An open key. Copies share it. Names ignore case, and a missing key or value is
/// win32::kFileNotFound.
class RegistryKey {
 public:
  static RegistryKey Local(RegistryRoot root);
  /// `host` may start with two backslashes; empty is this machine.
  static Result<RegistryKey> Connect(TextView host, RegistryRoot root);

  /// `path` is relative to this key; empty is this key again.
  Result<RegistryKey> Open(TextView path) const;

  /// Each fails as a whole when the key cannot be counted; after that, every item can fail by itself.
  Result<std::vector<Result<Text>>> ListSubkeys() const;
  Result<std::vector<Result<RegistryValueName>>> ListValues() const;

  Result<RegistryValue> Read(TextView valueName) const;

  /// Opens the key for changes, making it and its parents where they are missing.
  Result<RegistryKey> Create(TextView path) const;
  // These need a key from Create or from a Group Policy object, or one that was opened below such a key.
  Status Write(TextView valueName, const RegistryValue& value) const;
  Status DeleteValue(TextView valueName) const;
  /// With its values. A key that has subkeys is win32::kAccessDenied.
  Status DeleteKey(TextView path) const;

 private:
  friend class GroupPolicyObject;
  struct State;
  explicit RegistryKey(std::shared_ptr<const State> state) : state_(std::move(state)) {}

  std::shared_ptr<const State> state_;
};

}  // namespace vekt
