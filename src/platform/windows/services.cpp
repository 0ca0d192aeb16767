#include "platform/services.h"

#include "platform/windows/win32.h"

#include <winsvc.h>

namespace vekt::services {
namespace {

using Handle = Owned<SC_HANDLE, CloseServiceHandle>;

constexpr DWORD kServiceRights = STANDARD_RIGHTS_REQUIRED | SERVICE_QUERY_CONFIG | SERVICE_CHANGE_CONFIG |
                                 SERVICE_QUERY_STATUS | SERVICE_ENUMERATE_DEPENDENTS | SERVICE_START | SERVICE_STOP;

// The most that the manager returns for one request.
constexpr DWORD kConfigurationBytes = 8 * 1024;
constexpr DWORD kListBytes = 64 * 1024;

Progress ToProgress(const SERVICE_STATUS& status) {
  return {.state = static_cast<RunState>(status.dwCurrentState),
          .exitCode = status.dwWin32ExitCode,
          .ownExitCode = status.dwServiceSpecificExitCode,
          .checkPoint = status.dwCheckPoint,
          .waitHint = status.dwWaitHint};
}

}  // namespace

struct Service::State {
  Handle handle;
};

Service::Service(std::unique_ptr<State> state) : state_(std::move(state)) {}
Service::Service(Service&&) noexcept = default;
Service& Service::operator=(Service&&) noexcept = default;
Service::~Service() = default;

Status Service::Start() const { return StartServiceW(state_->handle.get(), 0, nullptr) ? Status() : LastError(); }

Result<Progress> Service::Stop() const {
  SERVICE_STATUS status{};
  if (!ControlService(state_->handle.get(), SERVICE_CONTROL_STOP, &status)) return Fail(LastError());
  return ToProgress(status);
}

Result<Progress> Service::Query() const {
  SERVICE_STATUS status{};
  if (!QueryServiceStatus(state_->handle.get(), &status)) return Fail(LastError());
  return ToProgress(status);
}

Status Service::Delete() const { return DeleteService(state_->handle.get()) ? Status() : LastError(); }

Result<StartType> Service::GetStartType() const {
  std::vector<BYTE> buffer(kConfigurationBytes);
  auto* configuration = reinterpret_cast<QUERY_SERVICE_CONFIGW*>(buffer.data());
  DWORD needed = 0;
  if (!QueryServiceConfigW(state_->handle.get(), configuration, kConfigurationBytes, &needed)) return Fail(LastError());
  return static_cast<StartType>(configuration->dwStartType);
}

Status Service::SetStartType(StartType type) const {
  const BOOL changed =
      ChangeServiceConfigW(state_->handle.get(), SERVICE_NO_CHANGE, static_cast<DWORD>(type), SERVICE_NO_CHANGE,
                           nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  return changed ? Status() : LastError();
}

struct Manager::State {
  Handle handle;
};

Result<Manager> Manager::Connect(TextView machine, Access access) {
  const Text name(machine);
  const DWORD rights = access == Access::Full ? SC_MANAGER_ALL_ACCESS : SC_MANAGER_ENUMERATE_SERVICE;
  Handle handle(OpenSCManagerW(WideOrNull(name), SERVICES_ACTIVE_DATABASEW, rights));
  if (!handle) return Fail(LastError());
  return Manager(std::make_unique<State>(std::move(handle)));
}

Manager::Manager(std::unique_ptr<State> state) : state_(std::move(state)) {}
Manager::Manager(Manager&&) noexcept = default;
Manager& Manager::operator=(Manager&&) noexcept = default;
Manager::~Manager() = default;

Result<Service> Manager::Open(TextView name) const {
  const Text service(name);
  Handle handle(OpenServiceW(state_->handle.get(), Wide(service), kServiceRights));
  if (!handle) return Fail(LastError());
  return Service(std::make_unique<Service::State>(std::move(handle)));
}

Result<Service> Manager::Create(const Definition& definition) const {
  Handle handle(CreateServiceW(state_->handle.get(), Wide(definition.name), Wide(definition.displayName),
                               SERVICE_ALL_ACCESS, definition.type, static_cast<DWORD>(definition.startType),
                               definition.errorControl, Wide(definition.commandLine), nullptr, nullptr, nullptr,
                               WideOrNull(definition.account), nullptr));
  if (!handle) return Fail(LastError());
  return Service(std::make_unique<Service::State>(std::move(handle)));
}

Result<std::vector<ListedService>> Manager::List() const {
  std::vector<ListedService> services;
  std::vector<BYTE> buffer(kListBytes);
  auto* entries = reinterpret_cast<ENUM_SERVICE_STATUSW*>(buffer.data());
  for (DWORD resume = 0;;) {
    DWORD needed = 0;
    DWORD count = 0;
    const BOOL complete = EnumServicesStatusW(state_->handle.get(), SERVICE_WIN32, SERVICE_STATE_ALL, entries,
                                              kListBytes, &needed, &count, &resume);
    if (!complete && (GetLastError() != ERROR_MORE_DATA || count == 0)) return Fail(LastError());
    for (const ENUM_SERVICE_STATUSW& entry : std::span(entries, count)) {
      services.push_back({.name = FromWide(entry.lpServiceName), .displayName = FromWide(entry.lpDisplayName)});
    }
    if (complete) return services;
  }
}

Status Manager::Close() { return CloseServiceHandle(state_->handle.Detach()) ? Status() : LastError(); }

uint64_t TickCount() { return GetTickCount64(); }
void Pause(uint32_t milliseconds) { Sleep(milliseconds); }

}  // namespace vekt::services
