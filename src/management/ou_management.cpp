#include "management/ou_management.h"

#include "core/object_properties.h"
#include "management/creation.h"
#include "management/matched_change.h"
#include "management/relative_name.h"

namespace vekt {
namespace {

/// Every failure is a "WARNING", even a denial.
constexpr AttributeWrite kAttributes{"Starts Setting %d-attributes to the OU %ws  ",
                                     AttributeStep(u"tirn.ou_mgmt.native.warning.setting_attributes", {})};

constexpr Creation kCreation{
    .objectClass = u"organizationalUnit", .rdnType = u"OU", .failureKey = u"tirn.common_create_object"};

constexpr BindFailureKeys kParentKeys{
    .unreadable = u"tirn.common_authentication.native.failure.access_container_no_read_permission",
    .other = u"tirn.common_authentication.native.failure.access_container"};

/// What the two creating natives differ in. The lines take the relative name.
struct UnitCreation {
  ContainerAccess parent;
  TextFormat created;
  TextNumberFormat failed;
};

constexpr UnitCreation kCreateOU{.parent = {.open = OpenSecure,
                                            .keys = kParentKeys,
                                            .failed = "Object Bind to container Failed in OUCreation error code %x"},
                                 .created = "SucessFully created the OU:%ws",
                                 .failed = "Error in creating the OU:%ws,hr is %x"};

constexpr UnitCreation kCreateObject{
    .parent = {.keys = kParentKeys, .failed = "Object Bind to container Failed in ObjectCreation error code %x"},
    .created = "SucessFully created the object:%ws",
    .failed = "Error in creating the object:%ws,hr is %x"};

constexpr MatchedChange kSearch{
    .starting = "SearchAndModifyOU Search String : %ws ",
    .kind = {.container = {.open = OpenSecure,
                           .keys = {.unreadable = u"tirn.ou_mgmt.native.failure.access_container_no_read_permission",
                                    .other = u"tirn.ou_mgmt.native.failure.access_container"},
                           .failed = "BIND to container FAILED in updating OU & error code is : %x \n"},
             .noMatchKey = u"tirn.ou_mgmt.native.failure.no_such_ou_matched",
             .severalMatchesKey = u"tirn.ou_mgmt.native.failure.search_returns_multiple_ou",
             .mismatchLine = "Error In Updating the OU : %x "},
    .attributes = kAttributes,
    .finished = "Finished Modifying the OU %ws \n"};

void LogPath(const Session& session, const Text& dn) {
  MgmtLog(kCourse, "ldapDCPath %ws\n networkUserName %ws", session.PathOf(dn), session.details().credentials.user);
}

Result<DirectoryEntry> CreateUnit(const Session& session, const UnitCreation& how, const Text& className,
                                  const Text& name, const Text& parentDn) {
  LogPath(session, parentDn);
  const Result<DirectoryEntry> parent = OpenContainer(session, how.parent, parentDn, parentDn);
  if (!parent) return Fail(parent.error());
  if (!IsAnyOfIgnoreCase(className, {kCreation.objectClass, u"OU"})) {
    return Fail(ReportCreationFailure(session, kCreation, name, hresult::kInvalidArgument));
  }

  const Text rdn = RelativeName(kCreation.rdnType, name);
  MgmtLog(kCourse, "objRelativePath is %ws", rdn);
  Result<DirectoryEntry> unit = CreateChildObject(session, kCreation, *parent, name);
  if (unit) {
    MgmtLog(kCourse, how.created, rdn);
  } else {
    MgmtLog(kCourse, how.failed, rdn, unit.error());
  }
  return unit;
}

}  // namespace

Status OUManagement::CheckOU(const Text& dn) {
  MgmtLog(kCourse, "CheckOU starts..");
  LogPath(*this, dn);
  return StatusOf(OpenSecure(*this, PathOf(dn)));
}

Status OUManagement::CreateOU(const Text& className, const Text& name, const Text& parent,
                              const OptionalList& attributes) {
  const LogScope scope(kCourse, "CreateOU starts..", "CreateOU Finished..", LogChannel::Management);
  const auto specs = ReadSpecs<AttributeSpec>(attributes);
  const Result<DirectoryEntry> unit = CreateUnit(*this, kCreateOU, className, name, parent);
  return unit ? ChangeAttributes(*this, kAttributes, *unit, name, specs) : unit.error();
}

Status OUManagement::CreateObject(const Text& className, const Text& name, const Text& parent) {
  const LogScope scope(kCourse, "CreateObject starts..", "CreateObject Finished..", LogChannel::Management);
  const Result<DirectoryEntry> unit = CreateUnit(*this, kCreateObject, className, name, parent);
  if (unit) SetErrorAttrVals(*this, *unit);
  return StatusOf(unit);
}

Status OUManagement::SearchAndModifyOU(const Text& container, const Text& filter, const OptionalList& attributes) {
  return SearchAndModifyObject(*this, kSearch, container, filter, {.attributes = ReadSpecs<AttributeSpec>(attributes)});
}

}  // namespace vekt
