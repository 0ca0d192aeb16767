#include "core/object_properties.h"
#include "management/attribute_writes.h"
#include "management/failures.h"
#include "management/flag_writes.h"
#include "management/object_binds.h"
#include "management/user_management.h"

namespace vekt {
namespace {

struct StepLines {
  PlainFormat start;
  NumberFormat failed;
  PlainFormat succeeded;
};

constexpr StepLines kAttributeLines{"Starts SetAttributeValues", "Error in setting AttributeValues hr is %x",
                                    "Sucessfully sets AttributesValues"};
constexpr StepLines kFlagLines{"Starts ModifyAttributeValues", "Error in setting ModifyAttributeValues hr is %x",
                               "Sucessfully sets ModifyAttributesValues"};
constexpr StepLines kWinNTLines{"Starts ModifyWinNTAttributeValues", "Error in setting WinNTAttributeValues hr is %x",
                                "Sucessfully sets WinNTAttributesValues"};

Status RunStep(const StepLines& lines, FunctionRef<Status()> step) {
  MgmtLog(kCourse, lines.start);
  Status status = step();
  if (status.ok()) {
    MgmtLog(kCourse, lines.succeeded);
  } else {
    MgmtLog(kCourse, lines.failed, status);
  }
  return status;
}

/// Empty, which does not bind, when Java gave neither.
Text UserPath(const Session& session, const std::optional<Text>& sid, const std::optional<Text>& guid) {
  if (sid) {
    MgmtLog(kCourse, "SID is Not Null");
    return GetSidBindPath(session, *sid);
  }
  if (!guid) return {};
  MgmtLog(kCourse, "SID is Null, So getting path using GUID");
  return GetGuidBindPath(session, *guid);
}

Status ResetPassword(const Session& session, const Text& path, const Text& password) {
  const Result<DirectoryEntry> user = OpenSigningFirst(session, path);
  if (!user) return user.error();
  if (Status status = user->SetPassword(password); !status.ok()) {
    MgmtLog(kCourse, "SetPassword Failed,hr:%x", status);
    return status;
  }
  SetErrorAttrVals(session, *user);
  MgmtLog(kCourse, "SetPassword sucessfully");
  return kOk;
}

}  // namespace

Status UserManagement::ModifyUser(const std::optional<Text>& sid, const std::optional<Text>& guid,
                                  const std::optional<Text>& winNTName, const OptionalList& attributes,
                                  const OptionalList& flags, const OptionalList& winNT, const EchoNames& names,
                                  const EchoListener& listener) {
  const LogScope scope(kCourse, "Starts ModifyUser", "Finished ModifyUser", LogChannel::Management);
  const auto attributeSpecs = ReadSpecs<AttributeSpec>(attributes);
  const auto flagSpecs = ReadSpecs<FlagSpec>(flags);
  const auto winNTSpecs = winNTName ? ReadSpecs<WinNTSpec>(winNT) : WinNTSpecs();
  const JavaObject entryName = sid ? JavaObject::String(*sid) : JavaObject();

  const Result<DirectoryEntry> user = OpenOrReport(*this, UserPath(*this, sid, guid), entryName);
  if (!user) return user.error();

  Status last = RunStep(kAttributeLines, [&] { return SetAttributeValues(*this, entryName, *user, attributeSpecs); });
  bool anyWorked = last.ok();
  last = ReportIfFailed(*this, entryName, RunStep(kFlagLines, [&] { return ModifyAttributeValues(*user, flagSpecs); }));
  anyWorked |= last.ok();
  if (winNTName) {
    const auto changeWinNT = [&] { return ModifyWinNTAttributeValues(*this, *winNTName, winNTSpecs); };
    last = ReportIfFailed(*this, entryName, RunStep(kWinNTLines, changeWinNT));
    anyWorked |= last.ok();
  }

  if (anyWorked) {
    SetErrorAttrVals(*this, *user);
    SendObjectToListener(*this, *user, names, listener);
  }
  return last;
}

Status UserManagement::SetPassword(const Text& sid, const Text& password) {
  const LogScope scope(kCourse, "Starts SetPassword", "Finished SetPassword", LogChannel::Management);
  const Text path = GetSidBindPath(*this, sid);
  const Status status = ResetPassword(*this, path, password);
  if (!status.ok()) MgmtLog(kCourse, "Bind to %ws Failed Err in Setting Password,%x", path, status);
  return ReportIfFailed(*this, sid, status);
}

Status UserManagement::UpdateUserProperties(const Text& sid, const EchoNames& names, const EchoListener& listener) {
  const LogScope scope(kCourse, "Starts UpdateUserProperties", "Finished UpdateUserProperties", LogChannel::Management);
  const Result<DirectoryEntry> user = OpenOrReport(*this, GetSidBindPath(*this, sid), sid);
  if (user) SendObjectToListener(*this, *user, names, listener);
  return StatusOf(user);
}

void UserManagement::UpdateUsers(const OptionalList& sids, const EchoNames& names, const EchoListener& listener) {
  for (const Text& sid : ReadTexts(sids)) SendObjectAt(*this, GetSidBindPath(*this, sid), names, listener);
}

void UserManagement::UpdateUser(const std::optional<Text>& sid, const EchoNames& names, const EchoListener& listener) {
  if (sid) return SendObjectAt(*this, GetSidBindPath(*this, *sid), names, listener);
  MgmtLog(kCourse, "Error in updating user properties. Received NULL objectSID.");
  ReportForDomain(hresult::kInvalidArgument,
                  u"client.usermanagement.ModifyOrganizationAttributeListener.unable_to_modify_the_user_error");
}

}  // namespace vekt
