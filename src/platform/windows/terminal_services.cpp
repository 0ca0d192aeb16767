#include "platform/terminal_services.h"

#include <algorithm>
#include <cstring>

#include "platform/windows/win32.h"
// After <windows.h>.
#include <wtsapi32.h>

namespace vekt {

Result<TerminalServiceValue> QueryTerminalServiceSetting(TextView server, TextView user,
                                                         const TerminalServiceSetting& setting) {
  const Text serverText(server);
  const Text userText(user);
  Owned<wchar_t*, WTSFreeMemory> buffer;
  DWORD size = 0;
  if (!WTSQueryUserConfigW(WideOrNull(serverText), Wide(userText), static_cast<WTS_CONFIG_CLASS>(setting.configClass),
                           buffer.Out(), &size)) {
    return Fail(LastError());
  }
  if (!setting.isNumber) return FromWide(buffer.get());

  int32_t number = 0;
  if (!buffer || size < sizeof number) return Fail(win32::kInvalidData);
  std::memcpy(&number, buffer.get(), sizeof number);
  return number;
}

Status WriteTerminalServiceSetting(TextView server, TextView user, const TerminalServiceSetting& setting,
                                   const TerminalServiceValue& value) {
  if (std::holds_alternative<int32_t>(value) != setting.isNumber) return win32::kInvalidParameter;
  const Text serverText(server);
  const Text userText(user);
  const auto write = [&](wchar_t* data, size_t length) {
    return WTSSetUserConfigW(WideOrNull(serverText), Wide(userText), static_cast<WTS_CONFIG_CLASS>(setting.configClass),
                             data, static_cast<DWORD>(length))
               ? Status()
               : LastError();
  };
  // A text's length counts characters, and 0 is refused.
  if (const Text* text = std::get_if<Text>(&value)) return write(Wide(*text), std::max<size_t>(text->size(), 1));
  int32_t number = std::get<int32_t>(value);
  return write(reinterpret_cast<wchar_t*>(&number), sizeof number);
}

Result<Text> ComputerNameOfDnsName(TextView dnsName) {
  const Text dnsText(dnsName);
  wchar_t name[MAX_COMPUTERNAME_LENGTH + 1] = {};
  DWORD size = MAX_COMPUTERNAME_LENGTH + 1;
  if (!DnsHostnameToComputerNameW(Wide(dnsText), name, &size)) return Fail(LastError());
  return FromWide(name);
}

}  // namespace vekt
