#include "domains/agent_installer.h"

#include <cstdio>

#include "core/file_utility.h"
#include "domains/service_controller.h"
#include "domains/service_starter.h"
#include "platform/system.h"

namespace vekt {
namespace {

constexpr TextView kAgent = u"TIRNAgent";

using StepFailureFormat = FormatString<ArgKind::String, ArgKind::String, ArgKind::Number>;

void PrintErrMsgFromID(const Status& status) {
  Log(kCourse, "PrintErrMsgFromID:(%d)(%x)  Error Message: %ws", status, status,
      SystemMessage(status.code()).value_or(Text()));
}

Status RefuseMissingInput() {
  Log(kCourse, "InstallKolAgent:  Either any of the Input value is NULL");
  return hresult::kInvalidArgument;
}

/// Either character would end the program's path early, and so choose what the service runs as LocalSystem.
bool BreaksCommandLine(TextView folder) { return folder.contains(u'"') || folder.contains(u'\0'); }

void Trace(const char* line) {
  std::fputs(line, stdout);
  std::fflush(stdout);
}

/// The agent's service on one machine. While it lives, the thread is the user that it was opened as.
class AgentService {
 public:
  explicit AgentService(TextView machine) : machine_(machine) {}

  /// It is no failure when there is no such service.
  Status Open(const std::optional<Text>& user, const std::optional<Text>& password) {
    controller_.LogonAndImpersonate(user, password);
    if (const Status status = controller_.getManagerHandle(machine_); !status.ok()) {
      Log(kCourse, "Failed to open the ServiceControl Manager of Remote Desktop %ws(%x)", machine_, status);
      PrintErrMsgFromID(status);
    }
    const Status status = controller_.getServiceHandle(kAgent);
    if (status == services::kMarkedForDelete || status == services::kDoesNotExist) return {};
    return Conclude(status, {}, "Failed to open the %ws Service on Remote Desktop %ws(%x)");
  }

  Status Stop() const {
    if (!controller_.holdsService()) return {};
    return Conclude(controller_.StopService(), "Successfuly stopped the %ws Service on %ws",
                    "Failed to stop the %ws Service on Remote Desktop %ws(%x)");
  }

  Status Delete() const {
    if (!controller_.holdsService()) return {};
    return Conclude(controller_.deleteService(), "Successfully Deleted %ws Service on %ws",
                    "Failed to Delete %ws Service on %ws(%x)");
  }

  Status Register(TextView systemFolder) {
    const Status status = controller_.installService(
        {.name = Text(kAgent),
         .displayName = Text(kAgent),
         .commandLine = Concat(u"\"", systemFolder, u"\\", kAgent, u"\\remotedesktop.exe\" -s"),
         .type = services::kOwnProcess | services::kInteractive,
         .startType = services::StartType::Manual});
    const bool existed = status.ok() && !controller_.holdsService();
    if (existed) return {};
    return Conclude(status, "Successfully Created %ws Service on %ws", "Failed to Create %ws Service on %ws(%x)");
  }

 private:
  Status Conclude(const Status& status, TextTextFormat succeeded, StepFailureFormat failed) const {
    if (status.ok()) {
      Log(kCourse, succeeded, kAgent, machine_);
    } else {
      Log(kCourse, failed, kAgent, machine_, status);
      PrintErrMsgFromID(status);
    }
    return status;
  }

  Text machine_;
  ServiceController controller_{LogCourse};
};

}  // namespace

Status AgentInstaller::InstallKolAgent(const Argument& machine, const Argument& user, const Argument& password,
                                       const Argument& source, const Argument& destination,
                                       const Argument& systemFolder) const {
  Log(kCourse, "@@@@@@@@ Inside AgentInstaller::InstallKolAgent Method @@@@@@@@");
  Log(kCourse, "InstallKolAgent:  Machine Name: %ws", machine);
  Log(kCourse, "InstallKolAgent:  System Folder: %ws", systemFolder);
  Log(kCourse, "InstallKolAgent:  UserName : %ws", user);
  if (!machine || !systemFolder || !source || !destination) return RefuseMissingInput();
  if (BreaksCommandLine(*systemFolder)) return hresult::kInvalidArgument;

  AgentService service(*machine);
  if (Status opened = service.Open(user, password); !opened.ok()) return opened;
  // A running agent holds its files.
  if (Status stopped = service.Stop(); !stopped.ok()) return stopped;

  Trace(" TE 16 \n");
  FileUtility(*this).copyFolder(*source, *destination);
  Trace(" TE 17 \n");

  Status registered = service.Register(*systemFolder);
  if (registered.ok()) Log(kCourse, "Successfully Agent From '%ws' has been Installed", *machine);
  return registered;
}

Status AgentInstaller::UninstallKolAgent(const Argument& machine, const Argument& user, const Argument& password,
                                         const Argument& folder) const {
  Log(kCourse, "@@@@@@@@ Inside AgentInstaller::UninstallKolAgent Method @@@@@@@@");
  Log(kCourse, "UninstallKolAgent:  Machine Name: %ws", machine);
  Log(kCourse, "UninstallKolAgent:  UserName : %ws", user);
  if (!machine || !user || !password || !folder) return RefuseMissingInput();

  AgentService service(*machine);
  if (Status opened = service.Open(user, password); !opened.ok()) return opened;
  // A service that does not stop can still be marked for deletion.
  static_cast<void>(service.Stop());
  if (Status deleted = service.Delete(); !deleted.ok()) return deleted;

  Status removed = FileUtility(*this).deleteFolder(*folder);
  if (removed.ok()) Log(kCourse, "Successfully Agent From '%ws' has been Removed", *machine);
  return removed;
}

}  // namespace vekt
