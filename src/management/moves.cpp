#include "base/dn.h"
#include "management/failures.h"
#include "management/object_binds.h"
#include "management/relative_name.h"
#include "management/user_management.h"

namespace vekt {
namespace {

/// Gives the object's new DN.
Result<Text> RenameObject(const Session& session, const Text& parentPath, const DirectoryEntry& object,
                          const Text& newName, const std::optional<Text>& type) {
  const Text rdn = RelativeName(type && EqualsIgnoreCase(*type, u"OU") ? u"OU" : u"CN", newName);
  MgmtLog(kCourse, "modifyvalue:%ws", rdn);
  const Result<DirectoryEntry> parent = OpenSecure(session, parentPath);
  if (parent) return parent->MoveHere(object.dn(), rdn);
  MgmtLog(kCourse, "Bind failed to parent object:%ws,hr is %x", parentPath, parent.error());
  return Fail(parent.error());
}

Result<Text> Rename(const Session& session, const Text& dn, const Text& newName, const std::optional<Text>& type) {
  const Text path = session.PathOf(dn);
  const Result<DirectoryEntry> object = session.Open(path);
  if (!object) {
    MgmtLog(kCourse, "Error in Binding to ModifyUserFullName,path:%ws and hr is %x", path, object.error());
    return Fail(object.error());
  }
  const Text parentPath = session.PathOf(ParentDN(object->dn()));
  MgmtLog(kDetail, "Parent:%ws", parentPath);
  MgmtLog(kDetail, "ADsPath:%ws", object->Path());

  Result<Text> renamed = RenameObject(session, parentPath, *object, newName, type);
  if (renamed) {
    MgmtLog(kCourse, "Sucessfully Modifies UserFullName");
  } else {
    MgmtLog(kCourse, "Error in ModifyUserFullName,errcode:%x", renamed.error());
  }
  return renamed;
}

}  // namespace

Status UserManagement::MoveObject(const Text& dn, const Text& target) {
  RequireDN(dn);
  RequireDN(target, u"target");
  const Text targetPath = PathOf(target);
  MgmtLog(kCourse, "Moving User from the %ws to the %ws", PathOf(dn), targetPath);
  const Result<DirectoryEntry> container = Open(targetPath);
  return ReportIfFailed(*this, dn, container ? StatusOf(container->MoveHere(dn)) : container.error());
}

Status UserManagement::ModifyUserFullName(const Text& dn, const Text& newName, const EchoNames& names,
                                          const EchoListener& listener, const std::optional<Text>& type) {
  const LogScope scope(kCourse, "Starts ModifyUserFullName", "Finished ModifyUserFullName", LogChannel::Management);
  RequireDN(dn);
  const Result<Text> newDn = Rename(*this, dn, newName, type);
  if (newDn && listener) SendObjectAt(*this, PathOf(*newDn), names, listener);
  return ReportIfFailed(*this, dn, StatusOf(newDn));
}

}  // namespace vekt
