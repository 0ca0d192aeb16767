#include "management/computer_management.h"

#include "management/creation.h"
#include "management/matched_change.h"
#include "platform/directory/user_flags.h"

namespace vekt {
namespace {

constexpr BindFailureKeys kNewContainerKeys{
    .unreadable = u"tirn.mgmt.comp_mgmt.cre_bulk_comp.statmsg.err_access_container_no_read_permission",
    .other = u"tirn.mgmt.comp_mgmt.cre_bulk_comp.statmsg.err_access_container"};

constexpr Creation kCreation{.objectClass = u"Computer",
                             .failureKey = u"tirn.mgmt.comp_mgmt.cre_bulk_comp.statmsg.err_cre_comp",
                             .starting = "Starts creating the Computer %ws",
                             .created = "Successfully created the Computer %ws",
                             .failed = "Error In Creating Computer : %x "};

constexpr Completion kCompletion{
    .groups = {"Starts Updating  Group object for the Computer : %ws  ",
               "Finished Updating Group object for the Computer : %ws  "},
    .attributes = {"Starts Setting %d-attributes to the Computer %ws  ",
                   AttributeStep(u"tirn.mgmt.comp_mgmt.cre_bulk_comp.statmsg.err_setting_attrib")},
    .startingFlags = "Setting Modifyiattributes to the Computer %ws ",
    .flagsKey = u"tirn.mgmt.comp_mgmt.cre_bulk_comp.statmsg.err_setting_acc_props",
    .finished = "Finished Creating the Computer %ws \n"};

constexpr MatchedChange kSearch{
    .starting = "SearchAndModifyComputer Search String : %ws ",
    .kind = {.container = {.keys = {.unreadable = u"tirn.comp_mgmt.native.failure.access_container_no_read_permission",
                                    .other = u"tirn.comp_mgmt.native.failure.access_container"},
                           .failed = "BIND to container FAILED in updating computer & error code is : %x \n"},
             .noMatchKey = u"tirn.comp_mgmt.native.failure.no_such_comp_matched",
             .severalMatchesKey = u"tirn.comp_mgmt.native.failure.search_returns_multiple_comps",
             .mismatchLine = "Error In Updating the Computer : %x "},
    .groups = {"Starts Updating memberof for the Computer - Search String: %ws  ",
               "Finished Updating memberof for the Computer - Search String : %ws  "},
    .attributes = {"Starts Setting %d-attributes to the computer %ws  ",
                   AttributeStep(u"tirn.comp_mgmt.native.warning.setting_attributes")},
    .finished = "Finished Updating the computer %ws \n"};

/// Unlike OpenContainer, it gives the system's text also for a container that may not be read.
Result<DirectoryEntry> OpenNewContainer(const Session& session, const Text& dn) {
  Result<DirectoryEntry> container = OpenSigningFirst(session, session.PathOf(dn));
  if (!container) {
    session.errors().ReportWithText(dn, Severity::Severe, container.error(), kNewContainerKeys.For(container.error()));
    MgmtLog(kCourse, "BIND to container FAILED in create Computer & error code is : %x \n", container.error());
  }
  return container;
}

}  // namespace

Status ComputerManagement::AddComputer(const Text& container, const Text& name, const Text& accountName,
                                       const Text& password, const OptionalList& attributes, const OptionalList& flags,
                                       const OptionalList& groups) {
  const ObjectChanges changes = ObjectChanges::Read(attributes, groups, flags);
  const Result<DirectoryEntry> parent = OpenNewContainer(*this, container);
  if (!parent) return parent.error();

  const Changes account{Change::Replace(u"sAMAccountName", Value::OfText(accountName)),
                        Change::Replace(u"userAccountControl", Value::OfInteger(user_flag::kWorkstationTrustAccount |
                                                                                user_flag::kPasswordNotRequired))};
  const Result<DirectoryEntry> computer = CreateChildObject(*this, kCreation, *parent, name, account);
  if (!computer) return computer.error();

  MgmtLog(kCourse, "Starts Setting Password to the Computer: %ws", name);
  GoOnAfter(ReportStep(*this, PasswordStep(), name, computer->SetPassword(password)));
  return CompleteObject(*this, kCompletion, *computer, name, changes);
}

void ComputerManagement::UpdateComputer(const Text& sid, const EchoNames& names, const EchoListener& listener) {
  SendObjectAt(*this, GetSidBindPath(*this, sid), names, listener);
}

Status ComputerManagement::SearchAndModifyComputer(const Text& container, const Text& filter,
                                                   const OptionalList& attributes, const OptionalList& groups,
                                                   bool clearGroups) {
  return SearchAndModifyObject(*this, kSearch, container, filter, ObjectChanges::Read(attributes, groups), clearGroups);
}

Status ComputerManagement::SearchAndModifyComputerCSV(const Text& container, const Text& filter,
                                                      const OptionalList& attributes, const OptionalList& groups,
                                                      const Properties& options) {
  return SearchAndModifyObjectCSV(*this, kSearch, container, filter, attributes, groups, options);
}

}  // namespace vekt
