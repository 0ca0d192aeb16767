#include "domains/service_starter.h"

#include "domains/service_controller.h"

namespace vekt {
namespace {

bool IsGiven(const std::optional<Text>& argument, PlainFormat missing) {
  if (!argument) Log(kCourse, missing);
  return argument.has_value();
}

bool Start(ServiceController& controller, const std::optional<Text>& machine, TextView service) {
  Status status = controller.getManagerHandle(machine);
  if (status.ok()) status = controller.getServiceHandle(service);
  if (status.ok()) status = controller.StartService();
  if (!status.ok()) {
    Log(kCourse, "startService: Failed to Start Remote Desktop Agent Service on %ws(%x)\n", machine, status);
  }
  return status.ok();
}

/// A network connection, which is closed however the start ends.
class MachineConnection {
 public:
  MachineConnection(std::optional<Text> machine, Status opened)
      : machine_(std::move(machine)), opened_(std::move(opened)) {}
  MachineConnection(const MachineConnection&) = delete;
  MachineConnection& operator=(const MachineConnection&) = delete;
  ~MachineConnection() {
    if (opened_.ok()) static_cast<void>(ServiceController::CloseNetworkConnection(machine_));
  }

  const Status& opened() const { return opened_; }

 private:
  std::optional<Text> machine_;
  Status opened_;
};

}  // namespace

bool ServiceStarter::startService(const std::optional<Text>& machine, const std::optional<Text>& service) const {
  const LogScope logged(kCourse, "startService: Interface startService() Called ...",
                        "startService: Interface startService() Ended ...");
  if (!IsGiven(service, "startService: Service Name NULL")) return false;
  ServiceController controller(LogCourse);
  const bool started = Start(controller, machine, *service);
  if (!started) Log(kCourse, "Failed to Access Remote Desktop Service.");
  return started;
}

bool ServiceStarter::startServiceAs(const std::optional<Text>& machine, const std::optional<Text>& service,
                                    const std::optional<Text>& user, const std::optional<Text>& password) const {
  Log(kCourse, "startService: Interface startService() Called(user) ...");
  if (!IsGiven(service, "startService: Service Name NULL") || !IsGiven(user, "startService: User Name NULL")) {
    return false;
  }
  // The connection belongs to the process's logon session, so it is closed only after the impersonation has ended.
  const MachineConnection connection(machine,
                                     ServiceController(LogCourse).OpenNetworkConnection(machine, user, password));
  ServiceController controller(LogCourse);
  controller.LogonAndImpersonate(user, password);
  const bool started = Start(controller, machine, *service);

  if (!connection.opened().ok()) Log(kCourse, "startService: Impersonation Failed %x\n", connection.opened());
  Log(kDetail, "startService: Interface startService() Ended(user) ...");
  return started;
}

}  // namespace vekt
