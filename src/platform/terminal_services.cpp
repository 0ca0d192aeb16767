#include "platform/terminal_services.h"

namespace vekt {

const TerminalServiceSetting* FindTerminalServiceSetting(TextView name) {
  for (const TerminalServiceSetting& setting : kTerminalServiceSettings) {
    if (EqualsIgnoreCase(setting.name, name)) return &setting;
  }
  return nullptr;
}

}  // namespace vekt
