// The local machine's settings: "domain", "visibleDomains" (separated by commas), "computerName" and "userName".
#include "platform/workstation.h"

#include "platform/locator.h"
#include "platform/simulated/machine.h"

namespace vekt::workstation {
namespace {

Text Setting(TextView name, TextView otherwise) {
  return simulated::Machine::Local().Settings().Get(name).value_or(Text(otherwise));
}

}  // namespace

Result<Text> Domain() {
  const Status status = simulated::Machine::Local().Attempt("workstation.domain");
  if (!status.ok()) return Fail(status);
  return Setting(u"domain", u"WORKGROUP");
}

Result<Texts> VisibleDomains() {
  const Status status = simulated::Machine::Local().Attempt("workstation.browse");
  if (!status.ok()) return Fail(status);
  Texts names = Split(Setting(u"visibleDomains", u""), u',');
  std::erase(names, u"");
  return names;
}

bool IsDomain(const Text& name) { return !name.empty() && LocateController({.domain = name}).has_value(); }

Text ComputerName() { return Setting(u"computerName", u"LOCALHOST"); }

Text UserName() { return Setting(u"userName", u"SYSTEM"); }

}  // namespace vekt::workstation
