#pragma once

#include <optional>

#include "core/session.h"

namespace vekt {

/// Where a ServiceController's lines go in a native.
inline void LogCourse(TextView line) { WriteLog(LogChannel::General, kCourse, line); }

/// Starts a service and waits until it runs. Without a machine's name it is this machine's. Why it failed is in the
/// log.
class ServiceStarter : public HandlerBase {
 public:
  bool startService(const std::optional<Text>& machine, const std::optional<Text>& service) const;
  bool startServiceAs(const std::optional<Text>& machine, const std::optional<Text>& service,
                      const std::optional<Text>& user, const std::optional<Text>& password) const;
};

}  // namespace vekt
