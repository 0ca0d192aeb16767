#include "core/object_properties.h"
#include "management/attribute_writes.h"
#include "management/creation.h"
#include "management/object_steps.h"
#include "management/remote_access.h"
#include "management/user_management.h"
#include "management/user_steps.h"

namespace vekt {
namespace {

constexpr Creation::KeyForCode kConflictKeys[] = {
    {hresult::kAlreadyExists, u"tirn.user_mgmt.native.failure.create_user.already_exists"},
    {hresult::kConstraintViolation, u"tirn.user_mgmt.native.failure.create_user_error_logon_name_already_exists"},
};

constexpr Creation kUserCreation{.objectClass = u"User",
                                 .failureKey = u"tirn.user_mgmt.native.failure.create_user",
                                 .specificKeys = kConflictKeys,
                                 .starting = "Starts creating the user %ws",
                                 .created = "Successfully created the user %ws",
                                 .failed = "Error In Creating User : %x "};

constexpr ContainerAccess kNewUserContainer{
    .open = [](const Session& session,
               TextView path) { return OpenSigningFirst(session, path, {.alwaysLogsLastResult = true}); },
    .keys = kUserContainer.keys,
    .failed = kUserContainer.failed};

struct NewUser {
  UserNames names;
  /// Given with the creation itself.
  Changes naming;
  Text password;
  std::optional<Text> dialIn;
  UserChanges changes;
};

/// A user whose password cannot be set is deleted again.
Status SetFirstPassword(const Session& session, const DirectoryEntry& user, const UserNames& names, TextView password) {
  constexpr Step kStep = PasswordStep();
  MgmtLog(kCourse, "Starts Setting Password to the user: %ws", names.inLog);
  Status status = user.SetPassword(password);
  if (status.ok()) {
    MgmtLog(kCourse, kStep.succeeded);
    return status;
  }

  MgmtLog(kCourse, kStep.failed, status);
  if (const Status deleted = user.Delete(); deleted.ok()) {
    MgmtLog(kCourse, "sucessfuly deleted the user");
    session.errors().ReportWithText(names.inEntries, Severity::Severe, status,
                                    u"tirn.user_mgmt.native.failure.user_not_created_error_in_setting_password");
  } else {
    MgmtLog(kCourse, "user cannot be deleted, error:%x", deleted);
    session.errors().ReportWithText(names.inEntries, Severity::Warning, status, kStep.key);
  }
  return status;
}

Status Complete(const Session& session, const DirectoryEntry& user, const NewUser& wanted) {
  const UserNames& names = wanted.names;
  const UserChanges& changes = wanted.changes;
  GoOnAfter(ChangeGroups(session, kUserGroupLines, user, names.inLog, changes.groups));
  ChangeTerminalSettings(session, names, changes.terminal);
  GoOnAfter(ReportStep(session, kUserAttributeStep, names.inEntries, SetNewObjectAttributes(user, changes.attributes)));
  ChangeFlags(session, user, names, changes.flags, {});

  MgmtLog(kCourse, "Starts Setting the Dial-in attributes to the user %ws", names.inLog);
  if (wanted.dialIn) SetDialInProps(session, names.account, *wanted.dialIn);
  MgmtLog(kCourse, "Finished Setting the Dial-in attributes to the user %ws ", names.inLog);

  Status status = ChangeWinNTFlags(
      session, {.inEntries = names.account, .inLog = names.inLog, .account = names.account}, changes.winNT);
  SetErrorAttrVals(session, user);
  return status;
}

Status Create(const Session& session, const Text& containerDn, const Text& name, const NewUser& wanted) {
  const Result<DirectoryEntry> container = OpenContainer(session, kNewUserContainer, containerDn, containerDn);
  if (!container) return container.error();
  const Result<DirectoryEntry> user = CreateChildObject(session, kUserCreation, *container, name, wanted.naming);
  if (!user) return user.error();

  Status status = SetFirstPassword(session, *user, wanted.names, wanted.password);
  if (status.ok()) status = Complete(session, *user, wanted);
  MgmtLog(kCourse, "Finished Creating the user %ws \n", name);
  return status;
}

}  // namespace

Status UserManagement::AddUser(const Text& container, const Text& name, const Text& logonName, const Text& password,
                               const OptionalList& attributes, const OptionalList& flags, const OptionalList& terminal,
                               const OptionalList& winNT, const OptionalList& groups, const OptionalList& displayName,
                               const std::optional<Text>& dialIn, const Text& principalName) {
  NewUser wanted{.names = {.inEntries = name, .inLog = name, .account = logonName},
                 .naming = {Change::Replace(u"sAMAccountName", Value::OfText(logonName)),
                            Change::Replace(u"userPrincipalName", Value::OfText(principalName))},
                 .password = password,
                 .dialIn = dialIn,
                 .changes = UserChanges::Read(attributes, flags, terminal, winNT, groups)};
  if (const std::optional<Text> shown = ReadFirstValue(displayName)) {
    wanted.naming.push_back(Change::Replace(u"displayName", Value::OfText(*shown)));
  }

  Status status = Create(*this, container, name, wanted);
  if (!status.ok()) MgmtLog(kCourse, "Error in User Creaation & Error Code : %x ", status);
  return status;
}

}  // namespace vekt
