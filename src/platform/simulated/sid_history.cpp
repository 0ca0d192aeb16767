// A controller keeps one record for each account in "sid-history": from "domain\account" to the controller that Java
// named for it. The journal's subjects are the administrators whose credentials were given.
#include "platform/sid_history.h"

#include "platform/locator.h"
#include "platform/simulated/machine.h"

namespace vekt {
namespace {

using simulated::Machine;
using simulated::Record;

Result<Machine> ReachController(const MigratedAccount& account, std::string_view operation) {
  Text host = account.controller;
  if (host.empty()) {
    const Result<LocatedController> located = LocateController({.domain = account.domain});
    if (!located) return Fail(located.error());
    host = located->name;
  }
  return Machine::Reach(host, operation, account.credentials.user.value_or(Text()));
}

}  // namespace

SidHistoryOutcome AddSidHistory(const MigratedAccount& source, const MigratedAccount& target) {
  const Result<Machine> controller = ReachController(target, "sidHistory.bind");
  if (!controller) return {SidHistoryStep::Bind, controller.error()};
  const Result<Machine> origin = ReachController(source, "sidHistory.fetch");
  if (!origin) return {SidHistoryStep::Add, origin.error()};

  const std::string file = controller->PathOf("sid-history", target.name);
  Record history = Record::Load(file);
  history.Set(Concat(source.domain, u"\\", source.name), source.controller);
  return {SidHistoryStep::Add, history.Save(file)};
}

}  // namespace vekt
