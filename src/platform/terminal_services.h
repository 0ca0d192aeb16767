// A user's Remote Desktop Services settings, which a domain controller keeps outside the readable attributes.
#pragma once

#include <array>
#include <cstdint>
#include <variant>

#include "base/status.h"
#include "base/text.h"

namespace vekt {

struct TerminalServiceSetting {
  /// What Java calls it.
  TextView name;
  /// Its WTS_CONFIG_CLASS, which is also its place in the table.
  int configClass;
  bool isNumber;
};

inline constexpr std::array<TerminalServiceSetting, 19> kTerminalServiceSettings{{
    {u"tsIntialProgram", 0, false},
    {u"tsWorkingDir", 1, false},
    {u"tsInheritInitialProgram", 2, true},
    {u"tsAllowLogon", 3, true},
    {u"tsTimeOutSettingsConnections", 4, true},
    {u"tsTimeOutSettingsDisConnections", 5, true},
    {u"tsTimeOutSettingsIdle", 6, true},
    {u"tsDeviceClientDrives", 7, true},
    {u"tsDeviceClientPrinters", 8, true},
    {u"tsDeviceClientDefaultPrinter", 9, true},
    {u"tsBrokenTimeOutSettings", 10, true},
    {u"tsReConnectSettings", 11, true},
    {u"tsModemCallbackSettings", 12, true},
    {u"tsModemCallbackPhoneNumber", 13, false},
    {u"tsShadowSettings", 14, true},
    {u"tsProfilePath", 15, false},
    {u"tsHomeDir", 16, false},
    {u"tsHomeDirDrive", 17, false},
    {u"tsServerRemoteHomeDir", 18, true},
}};

/// Ignores case. Null for an unknown name.
const TerminalServiceSetting* FindTerminalServiceSetting(TextView name);

using TerminalServiceValue = std::variant<Text, int32_t>;

/// `user` is the account name.
Result<TerminalServiceValue> QueryTerminalServiceSetting(TextView server, TextView user,
                                                         const TerminalServiceSetting& setting);
/// A value of the wrong kind is refused with win32::kInvalidParameter.
Status WriteTerminalServiceSetting(TextView server, TextView user, const TerminalServiceSetting& setting,
                                   const TerminalServiceValue& value);

/// The NetBIOS name: "dc1.corp.com" gives "DC1". No machine is asked.
Result<Text> ComputerNameOfDnsName(TextView dnsName);

}  // namespace vekt
