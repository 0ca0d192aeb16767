#include "core/terminal_properties.h"

namespace vekt {

Text TerminalServerName(const Session& session, LogChannel channel, LogLevel level) {
  const Text& controller = session.details().chosenDC;
  const Result<Text> name = ComputerNameOfDnsName(controller);
  if (name) return *name;
  LogTo(channel, level, "Err in converting DNS to FLAT Name,Code %d", name.error());
  return controller;
}

bool FillTSString(const Session& session, const Text& user, const Properties& row,
                  const TerminalServiceSetting& setting, TextView key) {
  Log(kDetail, "FillTSString user:%ws varName:%S type:%d", user, key, setting.isNumber);
  const auto value = QueryTerminalServiceSetting(TerminalServerName(session), user, setting);
  if (!value) {
    Log(kDetail, "Error Value : %d", value.error());
  } else if (const Text* text = std::get_if<Text>(&*value)) {
    Log(kDetail, "Terminal Props-->varName: %S value: ---\"%ws\"----", key, *text);
    row.PutList(key, *text);
  } else {
    const Text number = ToDecimal(std::get<int32_t>(*value));
    Log(kDetail, "Terminal Props-->varName: %S value: %ws", key, number);
    row.PutList(key, number);
  }
  Log(kDetail, "FillTSString Finished");
  return value.has_value();
}

void FillTSProperty(const Session& session, const Text& user, TextView name, const Properties& row) {
  Log(kDetail, "Starts Getting TerminalService Property:%S  for the user:%ws", name, user);
  if (const auto* setting = FindTerminalServiceSetting(name)) FillTSString(session, user, row, *setting, name);
  Log(kDetail, "Finished Getting TerminalService Properties for the user:%ws", user);
}

}  // namespace vekt
