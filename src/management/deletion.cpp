// Deleting a tree takes a right of its own. An account without it may still delete the objects one by one.
#include "base/dn.h"
#include "management/failures.h"
#include "management/object_binds.h"
#include "management/user_management.h"

namespace vekt {
namespace {

Result<DirectoryEntry> OpenAndLog(const Session& session, const Text& dn, TextFormat opened, TextFormat failed) {
  const Text path = session.PathOf(dn);
  Result<DirectoryEntry> object = session.Open(path);
  MgmtLog(kDetail, object ? opened : failed, path);
  return object;
}

Status DeleteWithDeleteOps(const Session& session, const Text& dn) {
  const auto object = OpenAndLog(session, dn, "Bind success to : %ws", "Bind failed to : %ws");
  return object ? object->DeleteTree() : object.error();
}

Status DeleteFromParent(const Session& session, const Text& dn) {
  const auto object = OpenAndLog(session, dn, "Bind success to given object : %ws", "Bind failed to given object: %ws");
  if (!object) return object.error();
  const auto parent = OpenAndLog(session, ParentDN(object->dn()), "Bind success to parent object : %ws",
                                 "Bind failed to parent object : %ws");
  if (!parent) return parent.error();

  Status status = object->Delete();
  if (status.ok()) {
    MgmtLog(kCourse, "Successfully deleted the object : %ws", FirstRdn(object->dn()));
  } else {
    MgmtLog(kCourse, "Err in DeleteObject. The object is : %ws . hr :%x", FirstRdn(object->dn()), status);
  }
  return status;
}

/// All are listed before the first is deleted, so that a deep tree does not hold a paged search at every level.
/// Children that cannot be seen give hresult::kNoMoreRows.
Result<Texts> ListChildren(const Session& session, const Text& dn) {
  constexpr char16_t kName[] = u"distinguishedName";
  const auto object = OpenAndLog(session, dn, "Bind success to object : %ws", "Bind failed to object : %ws");
  if (!object) return Fail(object.error());

  Texts children;
  Search search = object->Find(u"(objectClass=*)", {kName}, {.scope = Scope::OneLevel});
  for (const Row& row : search) {
    std::optional<Text> child = row.GetText(kName);
    if (!child) {
      MgmtLog(kCourse, "Err in accessing child object of %ws . hr :%x", dn, hresult::kColumnNotSet);
      return Fail(hresult::kColumnNotSet);
    }
    children.push_back(*std::move(child));
  }
  if (!search.status().ok()) {
    MgmtLog(kDetail, "search failed");
    return Fail(search.status());
  }
  MgmtLog(kDetail, "search success");
  if (children.empty()) {
    MgmtLog(kDetail, "No Rows");
    return Fail(hresult::kNoMoreRows);
  }
  MgmtLog(kDetail, "Has some childs");
  return children;
}

Status DeleteObjectTree(const Session& session, const Text& dn) {
  Status status = DeleteWithDeleteOps(session, dn);
  if (status.ok()) {
    MgmtLog(kCourse, "IADsDeleteOps : Successfully deleted the object : %ws", dn);
    return status;
  }
  MgmtLog(kCourse, "IADsDeleteOps : Err in DeleteObject. The object is %ws . hr :%x", dn, status);

  status = DeleteFromParent(session, dn);
  if (status.ok()) MgmtLog(kCourse, "Deleted the object successfully  : %ws", dn);
  if (status != hresult::kNotALeaf) return status;

  MgmtLog(kDetail, "Error is %x", status);
  const Result<Texts> children = ListChildren(session, dn);
  if (!children) return children.error();
  for (const Text& child : *children) {
    if (Status deleted = DeleteObjectTree(session, child); !deleted.ok()) return deleted;
  }
  MgmtLog(kDetail, "No Further objects");
  return DeleteFromParent(session, dn);
}

}  // namespace

Status UserManagement::DeleteUser(const Text& dn) {
  RequireDN(dn);
  const Status status = DeleteObjectTree(*this, dn);
  if (status.ok()) MgmtLog(kCourse, "Deleted the object successfully %ws . hr : %x", dn, status);
  return ReportIfFailed(*this, dn, status);
}

}  // namespace vekt
