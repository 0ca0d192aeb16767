// The replication interface of a domain controller. Failures are Win32 errors.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/file_time.h"
#include "base/guid.h"
#include "base/status.h"
#include "base/text.h"
#include "platform/domain_account.h"

namespace vekt::replication {

/// A controller from which this one takes the changes of one naming context. A DSA is a controller's directory
/// service agent, the object "NTDS Settings".
struct Neighbor {
  Text namingContext;
  Text sourceDsaDn;
  Text sourceDsaAddress;
  Guid namingContextGuid;
  Guid sourceDsaGuid;
  Guid sourceInvocationId;
  Guid transportGuid;
  int64_t lastSyncedUsn = 0;
  FileTime lastAttempt;
  /// 0 for never.
  FileTime lastSuccess;
  Code lastResult = kOk;
  uint32_t reserved = 0;
  uint32_t flags = 0;
  uint32_t consecutiveFailures = 0;
};

/// Where and when an attribute was last changed.
struct AttributeMetadata {
  Text attribute;
  uint32_t version = 0;
  /// Empty when that controller is gone.
  Text originatingDsaDn;
  Guid originatingInvocationId;
  FileTime originatingTime;
  int64_t originatingUsn = 0;
  int64_t localUsn = 0;
};

class Binding {
 public:
  /// Without an account it binds as the thread.
  static Result<Binding> Open(const Text& controller, const Text& domain, const std::optional<DomainAccount>& account);

  Binding(Binding&&) noexcept;
  Binding& operator=(Binding&&) noexcept;
  ~Binding();

  Result<std::vector<Neighbor>> Neighbors() const;
  Result<std::vector<AttributeMetadata>> MetadataOf(const Text& dn) const;

  /// Takes the source's changes, and returns when it has them. `force` does so even where replication is turned off.
  Status Synchronize(const Text& namingContext, const Guid& sourceDsa, bool force) const;
  /// Compares the naming context with the reference controller's. Lingering objects are written to the event log, and
  /// none is removed.
  Status FindLingeringObjects(const Text& namingContext, const Guid& referenceDsa) const;

 private:
  struct State;
  explicit Binding(std::unique_ptr<State> state);

  std::unique_ptr<State> state_;
};

}  // namespace vekt::replication
