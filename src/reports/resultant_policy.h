// A password settings object that applies to a user overrides the domain's policy. Java has read them all beforehand.
#pragma once

#include <cstdint>
#include <optional>

#include "base/text_set.h"
#include "core/java/collections.h"
#include "platform/directory/row.h"

namespace vekt {

inline constexpr char16_t kResultantPolicy[] = u"msDS-ResultantPSO";

/// One duration, such as the maximum password age, as each policy sets it. A domain duration of 0 is kForever.
class PolicyDurations {
 public:
  /// From Properties that hold a policy's DN under "PSO_DIS_NAME" and its stored duration under `key`.
  static PolicyDurations Read(const ArrayList& policies, TextView key, int64_t domainDuration);
  /// For policies whose duration is kForever.
  static PolicyDurations Unending(const Texts& policies, int64_t domainDuration);

  /// The duration of the row's resultant policy, or else the domain's. Nothing for a policy that Java did not list.
  std::optional<int64_t> For(const Row& user) const;

 private:
  explicit PolicyDurations(int64_t domainDuration);

  int64_t domain_;
  TextMap<int64_t> policies_;
};

}  // namespace vekt
