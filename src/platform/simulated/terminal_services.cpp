// A machine keeps one record for each user in "terminal-services", by the settings' names.
#include "platform/terminal_services.h"

#include "platform/simulated/machine.h"

namespace vekt {
namespace {

using simulated::Machine;
using simulated::Record;

constexpr std::string_view kUsers = "terminal-services";

/// What Windows answers for a user whose settings were never written.
int32_t DefaultNumber(const TerminalServiceSetting& setting) {
  const bool isOn = IsAnyOfIgnoreCase(
      setting.name, {u"tsInheritInitialProgram", u"tsAllowLogon", u"tsDeviceClientDrives", u"tsDeviceClientPrinters",
                     u"tsDeviceClientDefaultPrinter", u"tsShadowSettings"});
  return isOn ? 1 : 0;
}

}  // namespace

Result<TerminalServiceValue> QueryTerminalServiceSetting(TextView server, TextView user,
                                                         const TerminalServiceSetting& setting) {
  const Result<Machine> machine = Machine::Reach(server, "terminalServices.query", user);
  if (!machine) return Fail(machine.error());
  const std::optional<Text> stored = Record::Load(machine->PathOf(kUsers, user)).Get(setting.name);
  if (!setting.isNumber) return stored.value_or(Text());
  return stored ? LeadingInt32(*stored) : DefaultNumber(setting);
}

Status WriteTerminalServiceSetting(TextView server, TextView user, const TerminalServiceSetting& setting,
                                   const TerminalServiceValue& value) {
  if (std::holds_alternative<int32_t>(value) != setting.isNumber) return win32::kInvalidParameter;
  const Result<Machine> machine = Machine::Reach(server, "terminalServices.write", user);
  if (!machine) return machine.error();
  const std::string file = machine->PathOf(kUsers, user);
  Record record = Record::Load(file);
  record.Set(setting.name, setting.isNumber ? ToDecimal(std::get<int32_t>(value)) : std::get<Text>(value));
  return record.Save(file);
}

Result<Text> ComputerNameOfDnsName(TextView dnsName) {
  constexpr size_t kLongestComputerName = 15;
  if (Status status = Machine::Local().Attempt("terminalServices.computerName", dnsName); !status.ok()) {
    return Fail(status);
  }
  return ToUpper(dnsName.substr(0, dnsName.find(u'.')).substr(0, kLongestComputerName));
}

}  // namespace vekt
