// A machine's record "connection" holds the user who is connected to it, and the identity that made the connection.
#include "platform/network_connections.h"

#include <unistd.h>

#include "platform/simulated/disk.h"
#include "platform/simulated/machine.h"

namespace vekt::network {
namespace {

using simulated::Machine;
using simulated::Record;

constexpr std::string_view kConnection = "connection";
constexpr Code kNotConnected = 2250;

}  // namespace

Status Connect(const Text& remote, const std::optional<Text>& user, const std::optional<Text>& /*password*/) {
  const Text account = user.value_or(simulated::ThreadIdentity());
  const Result<Machine> machine = Machine::Reach(remote, "network.connect", account);
  if (!machine) return machine.error();
  Record record = Record::Load(machine->PathOf(kConnection));
  if (!EqualsIgnoreCase(record.Get(u"user").value_or(account), account)) return kCredentialConflict;
  record.Set(u"user", account);
  record.Set(u"madeBy", simulated::ThreadIdentity());
  return record.Save(machine->PathOf(kConnection));
}

Status Disconnect(const Text& remote) {
  const Result<Machine> machine = Machine::Reach(remote, "network.disconnect");
  if (!machine) return machine.error();
  const std::string file = machine->PathOf(kConnection);
  // Another logon session does not see it.
  if (Record::Load(file).Get(u"madeBy").value_or(Text()) != simulated::ThreadIdentity()) return kNotConnected;
  return unlink(file.c_str()) == 0 ? kOk : kNotConnected;
}

}  // namespace vekt::network
