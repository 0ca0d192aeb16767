#include "core/object_properties.h"
#include "management/attribute_writes.h"
#include "management/membership.h"
#include "management/object_steps.h"
#include "management/remote_access.h"
#include "management/remove_phase.h"
#include "management/single_match.h"
#include "management/user_management.h"
#include "management/user_steps.h"

namespace vekt {
namespace {

constexpr ObjectKind kUsers{.key = MatchKey::Sid,
                            .container = kUserContainer,
                            .noMatchKey = u"tirn.user_mgmt.native.failure.no_such_user_matched",
                            .severalMatchesKey = u"tirn.user_mgmt.native.failure.search_returns_multiple_users",
                            .mismatchLine = "Error In Updating the User : %x "};

constexpr Code kRefusedPassword[] = {hresult::kAccessDenied, hresult::kPasswordPolicy};
constexpr char16_t kAccountName[] = u"samAccountName";

struct Modification {
  std::optional<Text> password;
  UserChanges changes;
  bool clearGroups = false;
  bool skipDialIn = false;
};

void WriteToDirectory(const Session& session, const DirectoryEntry& user, const UserNames& names,
                      const Modification& wanted) {
  MgmtLog(kCourse, "Starts Setting Password to the user: %ws", names.inLog);
  GoOnAfter(ReportStep(session, PasswordStep(kRefusedPassword), names.inEntries,
                       wanted.password ? user.SetPassword(*wanted.password) : Status()));

  if (wanted.clearGroups) GoOnAfter(LeaveAllGroups(session, user));
  GoOnAfter(ChangeGroups(session, kUserGroupLines, user, names.inLog, wanted.changes.groups));

  if (!wanted.changes.attributes.empty()) {
    const Status written =
        WriteAttributes(user, wanted.changes.attributes, "Starts Setting %d-attributes to the user %ws  ", names.inLog);
    GoOnAfter(ReportStep(session, kUserAttributeStep, names.inEntries, written));
  }
  ChangeFlags(session, user, names, wanted.changes.flags, kDenial);
}

Status Modify(const Session& session, const DirectoryEntry& user, UserNames& names, const Modification& wanted) {
  WriteToDirectory(session, user, names, wanted);

  // The remaining steps find the user by the account name, which may just have changed.
  const Result<Row> stored = user.Read({kAccountName, kDialInAttribute});
  if (stored) {
    names.inLog = names.account = stored->GetText(kAccountName).value_or(names.account);
  } else {
    MgmtLog(kCourse, "Error Fetching samAccountName from the user %ws", names.inLog);
  }
  MgmtLog(kDetail, "dialin value for the user %ws-- %ws", names.inLog, stored ? DialInDigit(*stored) : TextView());
  SetErrorAttrVals(session, user);

  if (stored && !wanted.changes.terminal.empty() && !wanted.skipDialIn) RewriteDialIn(session, names.account, *stored);
  ChangeTerminalSettings(session, names, wanted.changes.terminal);
  return ChangeWinNTFlags(session, names, wanted.changes.winNT);
}

Status ModifyMatchingUser(const Session& session, const Text& container, const Text& filter,
                          const Modification& wanted) {
  return SearchAndModify(session, kUsers, container, filter, [&](const Match& match) {
    const Text account = match.row.GetText(kAccountName).value_or(Text());
    UserNames names{.inEntries = filter, .inLog = account, .account = account};
    const Result<DirectoryEntry> user = OpenSigningFirst(session, match.path);
    Status status = user ? Modify(session, *user, names, wanted) : user.error();
    MgmtLog(kCourse, "Finished modifying the user %ws \n", names.inLog);
    return status;
  });
}

}  // namespace

Status UserManagement::SearchAndModifyUser(const Text& container, const Text& filter,
                                           const std::optional<Text>& password, const OptionalList& attributes,
                                           const OptionalList& flags, const OptionalList& terminal,
                                           const OptionalList& winNT, const OptionalList& groups, bool clearGroups,
                                           bool skipDialIn) {
  return ModifyMatchingUser(*this, container, filter,
                            {.password = password,
                             .changes = UserChanges::Read(attributes, flags, terminal, winNT, groups),
                             .clearGroups = clearGroups,
                             .skipDialIn = skipDialIn});
}

Status UserManagement::SearchAndModifyUserCSV(const Text& container, const Text& filter,
                                              const std::optional<Text>& password, const OptionalList& attributes,
                                              const OptionalList& flags, const OptionalList& terminal,
                                              const OptionalList& winNT, const OptionalList& groups,
                                              const Properties& options) {
  const CsvOptions csv = CsvOptions::Read(options);
  Modification wanted{.password = password, .clearGroups = csv.clearIfEmpty};
  if (!csv.removeOnly) wanted.changes = UserChanges::Read(attributes, flags, terminal, winNT, groups);
  return SearchAndModifyCSV(*this, kUsers, container, filter, csv,
                            [&] { return ModifyMatchingUser(*this, container, filter, wanted); });
}

}  // namespace vekt
