// The service control manager of a machine. Failures are Win32 errors.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/status.h"
#include "base/text.h"

namespace vekt::services {

inline constexpr Code kRequestTimeout = 1053;
inline constexpr Code kAlreadyRunning = 1056;
inline constexpr Code kDoesNotExist = 1060;
inline constexpr Code kNotActive = 1062;
inline constexpr Code kMarkedForDelete = 1072;
inline constexpr Code kExists = 1073;

/// Bits of a service's type.
inline constexpr uint32_t kOwnProcess = 0x10;
inline constexpr uint32_t kSharedProcess = 0x20;
inline constexpr uint32_t kInteractive = 0x100;

// The numbers are Windows'.
enum class StartType : uint32_t { Boot = 0, System = 1, Automatic = 2, Manual = 3, Disabled = 4 };
enum class RunState : uint32_t { Stopped = 1, StartPending = 2, StopPending = 3, Running = 4 };

/// What a service last told its manager.
struct Progress {
  RunState state = RunState::Stopped;
  Code exitCode = kOk;
  uint32_t ownExitCode = 0;
  /// Grows while a pending start or stop gets on.
  uint32_t checkPoint = 0;
  /// The milliseconds within which the service promises its next check point.
  uint32_t waitHint = 0;
};

struct Definition {
  Text name;
  Text displayName;
  Text commandLine;
  uint32_t type = kOwnProcess;
  StartType startType = StartType::Manual;
  /// 0 ignores a failure to start.
  uint32_t errorControl = 0;
  /// Empty for LocalSystem.
  Text account;
};

struct ListedService {
  Text name;
  Text displayName;
};

/// An opened service. Starting and stopping only ask for it: Query tells how far the service has got.
class Service {
 public:
  Service(Service&&) noexcept;
  Service& operator=(Service&&) noexcept;
  ~Service();

  Status Start() const;
  Result<Progress> Stop() const;
  Result<Progress> Query() const;
  /// One that is running stays until it has stopped.
  Status Delete() const;

  Result<StartType> GetStartType() const;
  Status SetStartType(StartType type) const;

 private:
  friend class Manager;
  struct State;
  explicit Service(std::unique_ptr<State> state);

  std::unique_ptr<State> state_;
};

class Manager {
 public:
  /// Only Full may create a service, and only an administrator gets it.
  enum class Access { Browse, Full };

  /// An empty name is this machine.
  static Result<Manager> Connect(TextView machine, Access access = Access::Full);

  Manager(Manager&&) noexcept;
  Manager& operator=(Manager&&) noexcept;
  ~Manager();

  /// With the rights to query, configure, start, stop and delete it.
  Result<Service> Open(TextView name) const;
  Result<Service> Create(const Definition& definition) const;
  /// Every service that is not a driver, running or not, in the manager's order.
  Result<std::vector<ListedService>> List() const;

  /// Closes it early, for a caller that wants the outcome. Nothing else may follow.
  Status Close();

 private:
  struct State;
  explicit Manager(std::unique_ptr<State> state);

  std::unique_ptr<State> state_;
};

// The time in which services are waited for, in milliseconds. For simulated services it passes in Pause alone, and at
// once.
uint64_t TickCount();
void Pause(uint32_t milliseconds);

}  // namespace vekt::services
