#include "domains/service_controller.h"

#include <algorithm>

#include "platform/network_connections.h"

namespace vekt {
namespace {

using services::Progress;
using services::RunState;
using services::StartType;

constexpr Code kTimeout = 1460;

// The pauses between two queries, in milliseconds.
constexpr uint32_t kShortestStartPause = 1'000;
constexpr uint32_t kLongestStartPause = 10'000;
constexpr uint32_t kShortestStopPause = 100;

Text RemoteName(TextView machine) { return Concat(uR"(\\)", machine); }

}  // namespace

void ServiceController::LogonAndImpersonate(const std::optional<Text>& user, const std::optional<Text>& password) {
  auto scope = user ? ImpersonationScope::Begin(*user, {}, password.value_or(Text()), LogonKind::Interactive)
                    : std::unexpected(ImpersonationFailure{.duringLogon = true, .status = win32::kInvalidParameter});
  if (scope) {
    impersonation_.emplace(*std::move(scope));
    return;
  }
  const auto& [duringLogon, status] = scope.error();
  Note(duringLogon ? NumberFormat("Logon User Error :%x") : NumberFormat("Impersonate Logged on User Error :%x"),
       status);
  Note("Impersonation has been failed with the result :%d", status);
}

Status ServiceController::OpenNetworkConnection(const std::optional<Text>& machine, const std::optional<Text>& user,
                                                const std::optional<Text>& password) const {
  if (!machine) return hresult::kInvalidArgument;
  Status status = network::Connect(RemoteName(*machine), user, password);
  if (status == network::kCredentialConflict) {
    static_cast<void>(CloseNetworkConnection(machine));
    status = network::Connect(RemoteName(*machine), user, password);
  }
  if (!status.ok()) Note("OpenNetworkConnection: Failed %x\n", status);
  return status;
}

Status ServiceController::CloseNetworkConnection(const std::optional<Text>& machine) {
  return machine ? network::Disconnect(RemoteName(*machine)) : hresult::kInvalidArgument;
}

Status ServiceController::getManagerHandle(const std::optional<Text>& machine) {
  manager_ = services::Manager::Connect(machine.value_or(Text()));
  if (!manager_) Note("getServiceHandle: OpenSCManager Failed : %x", manager_.error());
  return StatusOf(manager_);
}

Status ServiceController::getServiceHandle(TextView name) {
  service_ = manager_ ? manager_->Open(name) : Fail(manager_.error());
  if (!service_) Note("getServiceHandle: OpenService Failed : %x", service_.error());
  return StatusOf(service_);
}

Status ServiceController::installService(const services::Definition& definition, IfExists ifExists) {
  // An open handle would keep a service that is marked for deletion in the way.
  service_ = Fail(win32::kInvalidHandle);
  service_ = manager_ ? manager_->Create(definition) : Fail(manager_.error());
  if (service_) return {};
  if (service_.error() == services::kExists) {
    return ifExists == IfExists::Open ? getServiceHandle(definition.name) : Status();
  }
  Note("installService: CreateService Failed : %x", service_.error());
  return service_.error();
}

Status ServiceController::deleteService() const {
  Status status = service_ ? service_->Delete() : Status();
  if (status.ok() || status == services::kMarkedForDelete) return {};
  Note("deleteService: DeleteService Failed : %x", status);
  return status;
}

Status ServiceController::StartService() const {
  Status started = service_ ? service_->Start() : service_.error();
  if (started == services::kAlreadyRunning) return {};
  if (!started.ok()) {
    Note("Service start Failed :%x\n", started);
    return started;
  }
  Note("StartService");
  const Result<Progress> first = service_->Query();
  if (!first) {
    Note("QueryServiceStatus");
    return first.error();
  }

  const Progress last = AwaitStart(*first);
  if (last.state == RunState::Running) {
    Note("StartService SUCCESS.\n");
    return {};
  }
  Note("\nService not started. \n");
  Note("  Current State: %d\n", last.state);
  Note("  Exit Code: %d\n", last.exitCode);
  Note("  Service Specific Exit Code: %d\n", last.ownExitCode);
  Note("  Check Point: %d\n", last.checkPoint);
  Note("  Wait Hint: %d\n", last.waitHint);
  return last.exitCode != kOk ? last.exitCode : services::kRequestTimeout;
}

/// Waits for as long as the service reaches each new check point within its own wait hint.
Progress ServiceController::AwaitStart(Progress progress) const {
  uint64_t advancedAt = services::TickCount();
  uint32_t checkPoint = progress.checkPoint;
  while (progress.state == RunState::StartPending) {
    services::Pause(std::clamp(progress.waitHint / 10, kShortestStartPause, kLongestStartPause));
    const Result<Progress> next = service_->Query();
    if (!next) break;
    progress = *next;
    if (progress.checkPoint > checkPoint) {
      checkPoint = progress.checkPoint;
      advancedAt = services::TickCount();
    } else if (services::TickCount() - advancedAt > progress.waitHint) {
      break;
    }
  }
  return progress;
}

Status ServiceController::StopService(uint32_t timeoutMilliseconds) const {
  if (!service_) return service_.error();
  const uint64_t deadline = services::TickCount() + timeoutMilliseconds;
  bool asked = false;
  Result<Progress> progress = service_->Query();
  while (progress && progress->state != RunState::Stopped) {
    if (services::TickCount() > deadline) return kTimeout;
    if (!asked && progress->state != RunState::StopPending) {
      asked = true;
      progress = service_->Stop();
    } else {
      // The hint is the service's own: it may be 0, or far beyond the time-out.
      services::Pause(std::max(std::min(progress->waitHint, timeoutMilliseconds), kShortestStopPause));
      progress = service_->Query();
    }
  }
  return StatusOf(progress);
}

Status ServiceController::restartService() const {
  if (Status stopped = StopService(); stopped == services::kNotActive) {
    Note("restartService: The service has not been started\n");
  } else if (!stopped.ok()) {
    Note("restartService: StopService Failed :%x\n", stopped);
    return stopped;
  }
  Status started = StartService();
  if (!started.ok()) Note("restartService: StartService Failed :%x", started);
  return started;
}

Result<RunState> ServiceController::isServiceRunning() const {
  const Result<Progress> progress = service_ ? service_->Query() : Fail(service_.error());
  if (progress) return progress->state;
  Note("isServiceRunning: QueryServiceStatus Failed(%x)\n", progress.error());
  return Fail(progress.error());
}

Result<StartType> ServiceController::getServiceStartupType() const {
  Result<StartType> type = service_ ? service_->GetStartType() : Fail(service_.error());
  if (!type) Note("getServiceStartupType: QueryServiceConfig Failed : %d", type.error());
  return type;
}

Status ServiceController::setServiceStartupType(StartType type) const {
  if (type > StartType::Disabled) Note("setServiceStartupType: Not A Valid Type(%d)\n", type);
  Status status = service_ ? service_->SetStartType(type) : service_.error();
  if (status.ok()) {
    Note("setServiceStartupType :Service Startup Type changed %d\n", type);
  } else {
    Note("setServiceStartupType :ChangeServiceConfig Failed while Changing Service Startup Type %d(%x)\n", type,
         status);
  }
  return status;
}

}  // namespace vekt
