// A service is a record in "services": name, displayName, commandLine, type, startType, account, and the fields of its
// Progress. Three more script how it behaves:
//
//   steps                   the number of queries that find it still pending, each at a new check point
//   afterStart, afterStop   the state that it then reaches; with the pending state itself it hangs
#include "platform/services.h"

#include <unistd.h>

#include <utility>

#include "platform/simulated/disk.h"
#include "platform/simulated/machine.h"

namespace vekt::services {
namespace {

using simulated::Machine;
using simulated::Record;

constexpr std::string_view kServices = "services";
constexpr Code kDisabled = 1058;
constexpr Code kCannotAcceptControl = 1061;

thread_local uint64_t ticks = 0;

void SetField(Record& record, TextView key, auto value) { record.Set(key, ToDecimal(static_cast<int64_t>(value))); }

Progress ProgressOf(const Record& record) {
  return {.state = record.GetOr(u"state", RunState::Stopped),
          .exitCode = record.GetOr(u"exitCode", kOk),
          .ownExitCode = record.GetOr(u"ownExitCode", 0U),
          .checkPoint = record.GetOr(u"checkPoint", 0U),
          .waitHint = record.GetOr(u"waitHint", 0U)};
}

void Advance(Record& record) {
  const Progress progress = ProgressOf(record);
  if (progress.state != RunState::StartPending && progress.state != RunState::StopPending) return;
  if (const int steps = record.GetOr(u"steps", 0); steps > 0) {
    SetField(record, u"steps", steps - 1);
    SetField(record, u"checkPoint", progress.checkPoint + 1);
  } else if (progress.state == RunState::StartPending) {
    SetField(record, u"state", record.GetOr(u"afterStart", RunState::Running));
  } else {
    SetField(record, u"state", record.GetOr(u"afterStop", RunState::Stopped));
  }
}

}  // namespace

struct Service::State {
  Machine machine;
  Text name;

  std::string File() const { return machine.PathOf(kServices, name); }

  Result<Record> Load(std::string_view operation) const {
    if (Status status = machine.Attempt(operation, name); !status.ok()) return Fail(status);
    if (!simulated::Exists(File())) return Fail(kMarkedForDelete);
    return Record::Load(File());
  }

  Result<Progress> Store(const Record& record) const {
    if (Status status = record.Save(File()); !status.ok()) return Fail(status);
    return ProgressOf(record);
  }
};

Service::Service(std::unique_ptr<State> state) : state_(std::move(state)) {}
Service::Service(Service&&) noexcept = default;
Service& Service::operator=(Service&&) noexcept = default;
Service::~Service() = default;

Status Service::Start() const {
  Result<Record> record = state_->Load("services.start");
  if (!record) return record.error();
  if (ProgressOf(*record).state != RunState::Stopped) return kAlreadyRunning;
  if (record->GetOr(u"startType", StartType::Manual) == StartType::Disabled) return kDisabled;
  SetField(*record, u"state", RunState::StartPending);
  return StatusOf(state_->Store(*record));
}

Result<Progress> Service::Stop() const {
  Result<Record> record = state_->Load("services.stop");
  if (!record) return Fail(record.error());
  const RunState state = ProgressOf(*record).state;
  if (state != RunState::Running) return Fail(state == RunState::Stopped ? kNotActive : kCannotAcceptControl);
  SetField(*record, u"state", RunState::StopPending);
  return state_->Store(*record);
}

Result<Progress> Service::Query() const {
  Result<Record> record = state_->Load("services.query");
  if (!record) return Fail(record.error());
  Advance(*record);
  return state_->Store(*record);
}

Status Service::Delete() const {
  Result<Record> record = state_->Load("services.delete");
  if (!record) return record.error();
  if (ProgressOf(*record).state == RunState::Stopped) {
    return unlink(state_->File().c_str()) == 0 ? Status() : simulated::LastDiskError();
  }
  if (record->GetOr(u"markedForDelete", false)) return kMarkedForDelete;
  SetField(*record, u"markedForDelete", true);
  return StatusOf(state_->Store(*record));
}

Result<StartType> Service::GetStartType() const {
  const Result<Record> record = state_->Load("services.readConfiguration");
  if (!record) return Fail(record.error());
  return record->GetOr(u"startType", StartType::Manual);
}

Status Service::SetStartType(StartType type) const {
  Result<Record> record = state_->Load("services.configure");
  if (!record) return record.error();
  if (type > StartType::Disabled) return win32::kInvalidParameter;
  SetField(*record, u"startType", type);
  return StatusOf(state_->Store(*record));
}

struct Manager::State {
  Machine machine;
  Access access;
};

Result<Manager> Manager::Connect(TextView machine, Access access) {
  const Result<Machine> reached = Machine::ReachByRpc(machine, "services.connect");
  if (!reached) return Fail(reached.error());
  return Manager(std::make_unique<State>(*reached, access));
}

Manager::Manager(std::unique_ptr<State> state) : state_(std::move(state)) {}
Manager::Manager(Manager&&) noexcept = default;
Manager& Manager::operator=(Manager&&) noexcept = default;
Manager::~Manager() = default;

Result<Service> Manager::Open(TextView name) const {
  if (Status status = state_->machine.Attempt("services.open", name); !status.ok()) return Fail(status);
  auto service = std::make_unique<Service::State>(state_->machine, Text(name));
  if (!simulated::Exists(service->File())) return Fail(kDoesNotExist);
  return Service(std::move(service));
}

Result<Service> Manager::Create(const Definition& definition) const {
  if (Status status = state_->machine.Attempt("services.create", definition.name); !status.ok()) return Fail(status);
  if (state_->access != Access::Full) return Fail(win32::kAccessDenied);
  auto service = std::make_unique<Service::State>(state_->machine, definition.name);
  if (simulated::Exists(service->File())) {
    return Fail(Record::Load(service->File()).GetOr(u"markedForDelete", false) ? kMarkedForDelete : kExists);
  }

  Record record;
  record.Set(u"name", definition.name);
  record.Set(u"displayName", definition.displayName);
  record.Set(u"commandLine", definition.commandLine);
  SetField(record, u"type", definition.type);
  SetField(record, u"startType", definition.startType);
  record.Set(u"account", definition.account.empty() ? u"LocalSystem" : definition.account);
  if (Status status = record.Save(service->File()); !status.ok()) return Fail(status);
  return Service(std::move(service));
}

Result<std::vector<ListedService>> Manager::List() const {
  const Machine& machine = state_->machine;
  if (Status status = machine.Attempt("services.list"); !status.ok()) return Fail(status);
  std::vector<ListedService> services;
  for (const Text& file : simulated::NamesIn(machine.PathOf(kServices)).value_or(Texts())) {
    const Text name = simulated::Unescape(file);
    const Record record = Record::Load(machine.PathOf(kServices, name));
    if ((record.GetOr(u"type", kOwnProcess) & (kOwnProcess | kSharedProcess)) == 0) continue;
    services.push_back({.name = name, .displayName = record.Get(u"displayName").value_or(name)});
  }
  return services;
}

Status Manager::Close() { return std::exchange(state_, nullptr)->machine.Attempt("services.close"); }

uint64_t TickCount() { return ticks; }
void Pause(uint32_t milliseconds) { ticks += milliseconds; }

}  // namespace vekt::services
