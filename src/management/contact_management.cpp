#include "management/contact_management.h"

#include "base/dn.h"
#include "management/attribute_writes.h"
#include "management/creation.h"
#include "management/matched_change.h"

namespace vekt {
namespace {

constexpr Step kAttributeStep = AttributeStep(u"tirn.contact_mgmt.native.warning.setting_attributes");
constexpr AttributeWrite kAttributes{"Starts Setting %d-attributes to the contact %ws  ", kAttributeStep};

constexpr ContainerAccess kNewContainer{.keys = kContactContainerKeys,
                                        .failed = "BIND to container FAILED in create user & error code is : %x \n"};

constexpr Creation kCreation{.objectClass = u"Contact",
                             .failureKey = u"tirn.contact_mgmt.native.failure.create_contact",
                             .starting = "Starts creating the contact %ws",
                             .created = "Successfully created the contact %ws",
                             .failed = "Error In Creating Contact : %x "};

constexpr Completion kCompletion{.groups = {"Starts Updating  Group object for the contact : %ws  ",
                                            "Finished Updating Group object for the contact : %ws  "},
                                 .attributes = kAttributes,
                                 .startingFlags = "Setting Modifyiattributes to the contact %ws ",
                                 .flagsKey = u"tirn.contact_mgmt.native.warning.setting_account_properties",
                                 .finished = "Finished Creating the contact %ws \n"};

constexpr MatchedChange kSearch{
    .starting = "SearchAndModifyContact Search String : %ws ",
    .kind = {.container = {.keys = kContactContainerKeys,
                           .failed = "BIND to container FAILED in updating contact & error code is : %x \n"},
             .noMatchKey = u"tirn.contact_mgmt.native.failure.no_such_contact_matched",
             .severalMatchesKey = u"tirn.contact_mgmt.native.failure.search_returns_multiple_contacts",
             .mismatchLine = "Error In Updating the Contact : %x "},
    .flagMeans = GroupFlag::LeaveListedInstead,
    .groups = {"Starts Updating  Group object for the contact - Search String: %ws  ",
               "Finished Updating Group object for the contact - Search String : %ws  "},
    .attributes = kAttributes,
    .finished = "Finished modifying the contact %ws \n"};

constexpr DeletionLines kDeletion{.starting = "Deleting the Contact : %ws ",
                                  .bindFailed = "Bind Failed in delete Contact: %ws,err: %x",
                                  .failed = "Err in Delete Contact, err:%x",
                                  .succeeded = "Sucessfully deleted the Contact"};

}  // namespace

Status ContactManagement::AddContact(const Text& container, const Text& name, const OptionalList& attributes,
                                     const OptionalList& flags, const OptionalList& groups) {
  const ObjectChanges changes = ObjectChanges::Read(attributes, groups, flags);
  const Result<DirectoryEntry> parent = OpenContainer(*this, kNewContainer, container, container);
  if (!parent) return parent.error();
  const Result<DirectoryEntry> contact = CreateChildObject(*this, kCreation, *parent, name);
  return contact ? CompleteObject(*this, kCompletion, *contact, name, changes) : contact.error();
}

Status ContactManagement::SearchAndModifyContact(const Text& container, const Text& filter,
                                                 const OptionalList& attributes, const OptionalList& groups,
                                                 bool leaveGroups) {
  return SearchAndModifyObject(*this, kSearch, container, filter, ObjectChanges::Read(attributes, groups), leaveGroups);
}

Status ContactManagement::SearchAndModifyContactCSV(const Text& container, const Text& filter,
                                                    const OptionalList& attributes, const OptionalList& groups,
                                                    const Properties& options) {
  return SearchAndModifyObjectCSV(*this, kSearch, container, filter, attributes, groups, options);
}

Status ContactManagement::ModifyContact(const Text& guid, const OptionalList& attributes, const EchoNames& names,
                                        const EchoListener& listener) {
  const LogScope scope(kCourse, "Starts ModifyContact", "Finished ModifyContact", LogChannel::Management);
  const auto specs = ReadSpecs<AttributeSpec>(attributes);
  const Text path = GetGuidBindPath(*this, guid);
  MgmtLog(kCourse, " Path for the : %ws ", path);
  const Result<DirectoryEntry> contact = Open(path);
  if (!contact) {
    MgmtLog(kCourse, "Bind Failed,path:%ws,hr is %x", path, contact.error());
    return contact.error();
  }

  MgmtLog(kCourse, "Starts SetAttributeValues");
  if (Status status = SetAttributeValues(*this, guid, *contact, specs); !status.ok()) {
    MgmtLog(kCourse, "Error in setting AttributeValues hr is %x", status);
    return status;
  }
  SendObjectToListener(*this, *contact, names, listener);
  MgmtLog(kCourse, "Sucessfully sets AttributesValues");
  return kOk;
}

void ContactManagement::UpdateContact(const Text& guid, const EchoNames& names, const EchoListener& listener) {
  // Any other character could make the path name something else.
  if (guid.find_first_not_of(u"0123456789abcdefABCDEF-") != Text::npos) return;
  SendObjectAt(*this, details().ldapDCPath + GuidName(guid), names, listener);
}

Status ContactManagement::DeleteContact(const Text& dn) { return DeleteByName(*this, kDeletion, dn); }

}  // namespace vekt
