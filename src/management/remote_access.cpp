#include "management/remote_access.h"

#include "core/impersonation.h"
#include "core/terminal_properties.h"
#include "platform/dial_in.h"
#include "platform/terminal_services.h"

namespace vekt {
namespace {

constexpr TextView kDialInKey = u"tirn.user_mgmt.native.warning.setting_dialin_properties";
constexpr TextView kTerminalKey = u"tirn.user_mgmt.native.warning.setting_terminal_service_properties";

/// Runs `work` as the session's account, with the controller's computer name, and gives its outcome or the logon's.
Status OnController(const Session& session, TextView userName, FunctionRef<Status(const Text& computer)> work) {
  // Windows would end the name there, and change another account.
  if (userName.contains(u'\0')) return hresult::kInvalidArgument;
  const Text computer = TerminalServerName(session, LogChannel::Management, kCourse);
  const Result<Impersonation> impersonation = LogOutcome(Impersonate(session), LogChannel::Management);
  return impersonation ? work(computer) : impersonation.error();
}

NumberFormat FailureLine(DialInStep step) {
  switch (step) {
    case DialInStep::CreateInstance:
      return "Error in setting Dial-in Properties while creating Instance and the error code is %0x";
    case DialInStep::Attach:
      return "Error in setting Dial-in Properties while attach and the error code is %0x";
    case DialInStep::GetUser:
      return "Error in setting Dial-in Properties while getting SDO and the error code is %0x";
    case DialInStep::GetInterface:
      return "Error in setting Dial-in Properties while getting sdo interface and the error code is %0x";
    case DialInStep::PutProperty:
      return "Error in setting Dial-in Properties in putproperty and the error code is %0x";
    case DialInStep::Apply:
      return "Error in setting Dial-in Properties while apply and the error code is %0x";
  }
  return {};
}

std::optional<bool> PermissionOf(const Text& value) {
  if (!IsAnyOfIgnoreCase(value, {u"TRUE", u"FALSE"})) return std::nullopt;
  return IsTrue(value);
}

Status WriteDialIn(const Session& session, const Text& userName, const Text& value) {
  const Result<Guid> service = FindDialInService();
  if (!service) {
    MgmtLog(kCourse, "Error in setting Dial-in Properties while getting CLSID is %0x", service.error());
    return service.error();
  }

  MgmtLog(kCourse, "Setting Dial-In Props for the user -%ws and value -%S", userName, value);
  return OnController(session, userName, [&](const Text& computer) -> Status {
    const auto written =
        WriteDialInPermission(*service, computer, userName, PermissionOf(value), [&] { return session.OpenDomain(); });
    if (!written) {
      MgmtLog(kCourse, FailureLine(written.error().step), written.error().status);
      return written.error().status;
    }
    MgmtLog(kCourse, "Successfully sets dialin properties..");
    return kOk;
  });
}

void ResetDialinProps(const Session& session, const Text& sidText, const Text& userName) {
  const std::optional<Sid> sid = Sid::Parse(sidText);
  if (!sid) return MgmtLog(kCourse, "Error in ConvertStringSidToSid is : %d ", win32::kInvalidSid);

  const Text path = session.GetSIDBindPath(*sid);
  MgmtLog(kDetail, "ldapQueryStr in ResetDialinProps:%ws", path);
  const Result<DirectoryEntry> user = session.Open(path, {kDialInAttribute});
  if (!user) return MgmtLog(kCourse, "Object Bind Failed,bind str: %ws,error code: %x", path, user.error());

  MgmtLog(kDetail, "DialinAccess value while resetting:%ws", DialInDigit(user->attributes()));
  RewriteDialIn(session, userName, user->attributes());
}

Status SetTSUserConfig(const Text& computer, const Text& userName, const TerminalSpec& spec) {
  MgmtLog(kCourse, " TS NAME : %S, VAL : %ws, USER : %ws, SERVER FLAT NAME: %ws", spec.name, spec.value, userName,
          computer);
  Status status = win32::kInvalidParameter;
  if (const TerminalServiceSetting* setting = FindTerminalServiceSetting(spec.name)) {
    const auto value = setting->isNumber ? TerminalServiceValue(LeadingInt32(spec.value)) : spec.value;
    status = WriteTerminalServiceSetting(computer, userName, *setting, value);
  }

  if (status.ok()) {
    MgmtLog(kCourse, "Sucessfuly Sets Terminal Attributes");
  } else {
    MgmtLog(kCourse, "Error in setting the Terminal Service Properties and the error Code is:%d, values are", status);
    MgmtLog(kCourse, "Attribute:%S, Value:%ws, User:%ws, Server:%ws", spec.name, spec.value, userName, computer);
  }
  return status;
}

}  // namespace

void SetDialInProps(const Session& session, const Text& userName, const Text& value) {
  const Status status = WriteDialIn(session, userName, value);
  if (!status.ok()) session.errors().ReportWithText(userName, Severity::Warning, status, kDialInKey);
}

void RewriteDialIn(const Session& session, const Text& userName, const Row& stored) {
  const std::optional<bool> allowed = stored.GetBoolean(kDialInAttribute);
  SetDialInProps(session, userName, !allowed ? u"" : *allowed ? u"TRUE" : u"FALSE");
}

TextView DialInDigit(const Row& stored) {
  const std::optional<bool> allowed = stored.GetBoolean(kDialInAttribute);
  return !allowed ? u"" : *allowed ? u"1" : u"0";
}

void SetTerminalServiceAttributes(const Session& session, const Text& userName, const TerminalSpecs& settings) {
  MgmtLog(kCourse, "Atrribute Count:%d", settings.size());
  if (settings.empty()) return;

  const Status status = OnController(session, userName, [&](const Text& computer) -> Status {
    for (const TerminalSpec& setting : settings) {
      if (Status written = SetTSUserConfig(computer, userName, setting); !written.ok()) return written;
    }
    return kOk;
  });
  if (!status.ok()) session.errors().ReportWithText(userName, Severity::Warning, status, kTerminalKey);
}

void SetTerminalServiceProps(const Session& session, const Text& userName, const OptionalList& settings,
                             const std::optional<Text>& sid) {
  const auto specs = ReadSpecs<TerminalSpec>(settings);
  if (sid) {
    MgmtLog(kDetail, "ResetDialinProps starts");
    ResetDialinProps(session, *sid, userName);
    MgmtLog(kCourse, "ResetDialinProps Finished");
  }
  if (settings) SetTerminalServiceAttributes(session, userName, specs);
}

}  // namespace vekt
