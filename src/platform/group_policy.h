// The Group Policy engine, which keeps a GPO's two halves in step: its container in the directory and its folder in
// SYSVOL. It works as the thread's identity, in a single-threaded apartment. Failures are HRESULTs.
#pragma once

#include <memory>

#include "base/status.h"
#include "base/text.h"
#include "platform/directory/directory.h"
#include "platform/registry.h"

namespace vekt {

/// The numbers are Windows'.
enum class PolicySection { User = 1, Machine = 2 };

/// A saved section is marked as work for this extension of the clients, edited by the section's snap-in.
inline constexpr TextView kRegistryExtension = u"{35378EAC-683F-11D2-A89A-00C04FBBCFA2}";
constexpr TextView TemplatesSnapInOf(PolicySection section) {
  return section == PolicySection::Machine ? u"{D02B1F72-3407-48AE-BA88-E8213C6761F1}"
                                           : u"{D02B1F73-3407-48AE-BA88-E8213C6761F1}";
}

/// Serves one GPO, which New or Open gives it. Paths are "LDAP://controller/dn".
class GroupPolicyObject {
 public:
  /// The simulated engine reaches the directory through `domain`. Windows binds by itself.
  static Result<GroupPolicyObject> Create(const DirectoryEntry& domain);

  GroupPolicyObject(GroupPolicyObject&&) noexcept;
  ~GroupPolicyObject();

  /// Makes a GPO without settings, which this object cannot change.
  Status New(TextView domainPath, TextView displayName);
  /// Loads a copy of both sections' registry settings.
  Status Open(TextView path);

  Result<Text> Path() const;
  /// The root of a section's copy. Let go of its keys before Save, and before this object ends.
  Result<RegistryKey> Registry(PolicySection section) const;
  /// Writes the section's copy back, and counts up its version.
  Status Save(PolicySection section) const;
  /// Removes both halves. Links to the GPO stay.
  Status Delete() const;

 private:
  struct State;
  explicit GroupPolicyObject(std::unique_ptr<State> state);

  std::unique_ptr<State> state_;
};

}  // namespace vekt
