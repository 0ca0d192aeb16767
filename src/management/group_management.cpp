#include "management/group_management.h"

#include "management/attribute_writes.h"
#include "management/creation.h"
#include "management/matched_change.h"
#include "management/relative_name.h"
#include "platform/directory/codes.h"

namespace vekt {
namespace {

constexpr BindFailureKeys kContainerKeys{
    .unreadable = u"tirn.group_mgmt.native.failure.access_container_no_read_permission",
    .other = u"tirn.group_mgmt.native.failure.access_container"};

struct GroupCreation {
  BindFailureKeys containerKeys;
  /// With the relative name.
  TextFormat starting;
  Creation creation;
};

constexpr GroupCreation kGroup{.containerKeys = kContainerKeys,
                               .starting = "Statrs creating the user %ws",
                               .creation = {.objectClass = u"group",
                                            .failureKey = u"tirn.group_mgmt.native.failure.create_contact",
                                            .created = "Successfully created the user %ws",
                                            .failed = "Error In Creating Group : %x "}};

constexpr GroupCreation kDistributionList{
    .containerKeys = {.unreadable = u"tirn.dl_group_mgmt.native.failure.access_container_no_read_permission",
                      .other = u"tirn.dl_group_mgmt.native.failure.access_container"},
    .starting = "Statrs creating the dlGroup %ws",
    .creation = {.objectClass = u"msExchDynamicDistributionList",
                 .failureKey = u"tirn.dl_group_mgmt.native.failure.create_dl_group",
                 .created = "Successfully created the dlGroup %ws",
                 .failed = "Error In Creating DL Group : %x "}};

/// The server's own reason says more than the HRESULT, and goes without a key.
Status ReportExtendedError(const Session& session, const Step& step, TextView entryName, Status status) {
  const std::optional<Code> extended = directory::ExtendedError(status);
  if (!extended || status == hresult::kAccessDenied) return ReportStep(session, step, entryName, std::move(status));
  return ReportStep(session, AttributeStep({}, {}), entryName, *extended);
}

constexpr MatchedChange kSearch{
    .starting = "SearchAndModifyGroup Search String : %ws ",
    .kind = {.container = {.keys = kContainerKeys,
                           .failed = "BIND to container FAILED in updating group & error code is : %x \n"},
             .noMatchKey = u"tirn.group_mgmt.native.failure.no_such_group_matched",
             .severalMatchesKey = u"tirn.group_mgmt.native.failure.search_returns_multiple_groups",
             .mismatchLine = "Error In Updating the Group : %x "},
    .groups = {"Starts Updating memberof for the Group - Search String: %ws  ",
               "Finished Updating memberof for the Group - Search String : %ws  "},
    .attributes = {"Starts Setting %d-attributes to the group %ws  ",
                   AttributeStep(u"tirn.group_mgmt.native.warning.setting_attributes"), ReportExtendedError},
    .finished = "Finished Updating the group %ws \n"};

constexpr DeletionLines kDeletion{.starting = "Deleting the group : %ws ",
                                  .bindFailed = "Bind Failed in delete object: %ws,err: %x",
                                  .failed = "Err in DeleteObject, err:%x",
                                  .succeeded = "Sucessfully deleted the group"};

Result<DirectoryEntry> CreateGroup(const Session& session, const GroupCreation& group, const Text& container,
                                   const Text& name, const AttributeSpecs& specs) {
  const ContainerAccess access{.keys = group.containerKeys,
                               .failed = "BIND to container FAILED in create user & error code is : %x \n"};
  const Result<DirectoryEntry> parent = OpenContainer(session, access, container, container);
  if (!parent) return Fail(parent.error());

  MgmtLog(kCourse, "Starts Grouping the attributes");
  const Result<Changes> attributes = SetAttributes(specs);
  MgmtLog(kCourse, group.starting, RelativeName(group.creation.rdnType, name));
  if (!attributes) return Fail(ReportCreationFailure(session, group.creation, name, attributes.error()));
  return CreateChildObject(session, group.creation, *parent, name, *attributes);
}

struct MembershipOptions {
  static MembershipOptions Read(const Properties& options) {
    const bool leavesAll = static_cast<bool>(options.Get(u"isRemoveAll"));
    return {.leavesAll = leavesAll,
            .left = leavesAll ? Texts() : ReadTexts(options.Find<ArrayList>(u"removeFromGroup")),
            .joined = ReadTexts(options.Find<ArrayList>(u"addToGroup"))};
  }

  bool leavesAll = false;
  Texts left;
  Texts joined;
};

Status ChangeMemberOf(const Session& session, const DirectoryEntry& group, const MembershipOptions& options) {
  const LogScope scope(kCourse, "Starts Updating  MemberOf for group", "Finished Updating MemberOf for group",
                       LogChannel::Management);
  const Status left = options.leavesAll ? LeaveAllGroups(session, group)
                                        : UpdateGroupMembership(session, group, options.left, Membership::Leave);
  return left.ok() ? UpdateGroupMembership(session, group, options.joined, Membership::Join) : left;
}

}  // namespace

Status GroupManagement::AddGroup(const Text& container, const Text& name, const OptionalList& attributes,
                                 const OptionalList& groups) {
  const ObjectChanges changes = ObjectChanges::Read(attributes, groups);
  const Result<DirectoryEntry> group = CreateGroup(*this, kGroup, container, name, changes.attributes);
  return group ? ChangeGroups(*this, kUserGroupLines, *group, name, changes.groups) : group.error();
}

Status GroupManagement::AddDLGroup(const Text& container, const Text& name, const OptionalList& attributes) {
  MgmtLog(kCourse, "DLGroup Creation starts");
  return StatusOf(CreateGroup(*this, kDistributionList, container, name, ReadSpecs<AttributeSpec>(attributes)));
}

Status GroupManagement::SearchAndModifyGroup(const Text& container, const Text& filter, const OptionalList& attributes,
                                             const OptionalList& groups, bool clearGroups) {
  return SearchAndModifyObject(*this, kSearch, container, filter, ObjectChanges::Read(attributes, groups), clearGroups);
}

Status GroupManagement::SearchAndModifyGroupCSV(const Text& container, const Text& filter,
                                                const OptionalList& attributes, const OptionalList& groups,
                                                const Properties& options) {
  return SearchAndModifyObjectCSV(*this, kSearch, container, filter, attributes, groups, options);
}

Status GroupManagement::ModifyGroup(const Text& sid, const OptionalList& attributes, const OptionalList& groups,
                                    const std::optional<Properties>& options) {
  const auto specs = ReadSpecs<AttributeSpec>(attributes);
  const auto memberOf = options ? MembershipOptions::Read(*options) : MembershipOptions{.joined = ReadTexts(groups)};

  const Result<DirectoryEntry> group = Open(GetSidBindPath(*this, sid));
  if (!group) {
    ReportMismatch(*this, kSearch.kind, sid, {.status = group.error()});
    return group.error();
  }
  const Status written = SetAttributeValues(*this, sid, *group, specs);
  return written.ok() ? ChangeMemberOf(*this, *group, memberOf) : written;
}

Status GroupManagement::DeleteGroup(const Text& dn) { return DeleteByName(*this, kDeletion, dn); }

}  // namespace vekt
