// The service listens on every pipe. Its record "time-service" keeps the last request that reached it (pipe, account,
// flags), and may hold the "result" to answer with.
#include "platform/time_service.h"

#include "platform/simulated/machine.h"

namespace vekt::time_service {

using simulated::Machine;
using simulated::Record;

Attempt Resynchronize(const Text& host, const Text& pipe, const std::optional<DomainAccount>& account, uint32_t flags) {
  const Result<Machine> machine = Machine::ReachByRpc(host, "timeService.call", pipe);
  if (!machine) return {.authentication = Status(), .brokenOff = true, .status = machine.error()};

  const std::string file = machine->PathOf("time-service");
  Record record = Record::Load(file);
  record.Set(u"pipe", pipe);
  record.Set(u"account", account ? account->LogonName() : Text());
  record.Set(u"flags", ToDecimal(flags));
  const Status saved = record.Save(file);
  return {.authentication = Status(), .status = saved.ok() ? record.GetOr(u"result", kOk) : saved};
}

}  // namespace vekt::time_service
