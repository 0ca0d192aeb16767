#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "base/format.h"
#include "base/status.h"
#include "base/text.h"
#include "platform/impersonation.h"
#include "platform/services.h"

namespace vekt {

/// Works on one service of one machine, and waits for it to start or stop. It does not know Java.
class ServiceController {
 public:
  using LogSink = std::function<void(TextView line)>;

  static constexpr uint32_t kStopTimeoutMilliseconds = 30'000;

  explicit ServiceController(LogSink log) : log_(std::move(log)) {}

  /// Logs on interactively, and stays that user for as long as the controller lives. An account that is valid only on
  /// the other machine cannot, so a failure is logged and the work goes on as the process.
  void LogonAndImpersonate(const std::optional<Text>& user, const std::optional<Text>& password);

  /// `user` carries its own domain, if any. A connection under another account is replaced.
  Status OpenNetworkConnection(const std::optional<Text>& machine, const std::optional<Text>& user,
                               const std::optional<Text>& password) const;
  static Status CloseNetworkConnection(const std::optional<Text>& machine);

  /// Without a name it is this machine. After a failure, opening or installing a service fails with the same code.
  Status getManagerHandle(const std::optional<Text>& machine);
  Status getServiceHandle(TextView name);

  enum class IfExists { Leave, Open };
  /// A service that exists already counts as installed, and stays as it is.
  Status installService(const services::Definition& definition, IfExists ifExists = IfExists::Leave);
  bool holdsService() const { return service_.has_value(); }

  // These work on the service that is held.

  Status deleteService() const;
  /// Succeeds only when the service runs.
  Status StartService() const;
  Status StopService(uint32_t timeoutMilliseconds = kStopTimeoutMilliseconds) const;
  Status restartService() const;
  Result<services::RunState> isServiceRunning() const;
  Result<services::StartType> getServiceStartupType() const;
  Status setServiceStartupType(services::StartType type) const;

 private:
  services::Progress AwaitStart(services::Progress progress) const;

  template <class... Args>
  void Note(FormatFor<Args...> format, const Args&... args) const {
    log_(Format(format, args...));
  }

  LogSink log_;
  std::optional<ImpersonationScope> impersonation_;
  Result<services::Manager> manager_ = Fail(win32::kInvalidHandle);
  Result<services::Service> service_ = Fail(win32::kInvalidHandle);
};

}  // namespace vekt
