#include "permissions/servers/tree_change.h"

#include "permissions/folders/file_server_access.h"
#include "permissions/folders/folder_walk.h"
#include "permissions/servers/file_server_management.h"
#include "platform/shares.h"

namespace vekt {
namespace {

DaclProtection ProtectionFor(std::optional<bool> isInherited) {
  if (!isInherited) return DaclProtection::Unchanged;
  return *isInherited ? DaclProtection::Unprotected : DaclProtection::Protected;
}

void RemoveExplicitAces(Acl& dacl) {
  DelegLog(kDetail, "ACECount before removal:%d", dacl.size());
  Acl inherited;
  for (Ace& ace : dacl) {
    DelegLog(kDetail, "ACE -%d\n", inherited.size());
    if (!ace.IsInherited()) continue;
    DelegLog(kDetail, "THIS IS AN INHERITED ACE");
    inherited.push_back(std::move(ace));
  }
  dacl = std::move(inherited);
}

Status SetAclInformation(Securable kind, TextView path, const SecurityDescriptor& security, DaclProtection protection) {
  const LogScope logged(kDetail, "Set Acl Information Starts", "Set Acl Information Finished", LogChannel::Delegation);
  Status status = kind == Securable::Share ? shares::WriteSecurity(path, security, kDaclPart, protection)
                                           : files::WriteSecurity(path, security, kDaclPart, protection);
  if (!status.ok()) DelegLog(kCourse, "Error in setting folder permission, Path:%ws,Error code:%d", path, status);
  return status;
}

/// Gives the code of each row. An object without a DACL fails with the code 0.
Result<std::vector<int32_t>> SetPermission(const DaclChange& change, Securable kind, TextView path) {
  Result<SecurityDescriptor> security = ReadDacl(kind, path);
  if (!security) {
    DelegLog(kCourse, "Error in getting Permissions,Path:%ws ,Error Code: %x\n", path, security.error());
    return Fail(security.error());
  }
  if (change.removesExisting) RemoveExplicitAces(*security->dacl);
  std::vector<int32_t> codes = change.permissions.ApplyTo(*security->dacl);
  const Status status = SetAclInformation(kind, path, *security, change.protection);
  DelegLog(kCourse, "SetPermission for Path:%ws,Error code:%d", path, status);
  if (!status.ok()) return Fail(status);
  return codes;
}

/// Windows drops the dots and blanks that end a name, so the path of "Link." leads to its neighbour "Link".
bool PathLeadsElsewhere(const files::Entry& entry) { return entry.name.ends_with(u'.') || entry.name.ends_with(u' '); }

}  // namespace

DaclChange DaclChange::Read(const ArrayList& permissions, const Properties& options) {
  return {.permissions = PermissionList(permissions),
          .removesExisting = options.Find<bool>(u"RemoveExisting").value_or(false),
          .protection = ProtectionFor(options.Find<bool>(u"IsInherited"))};
}

Status TreeChange::ApplyPermissionToPath(const ChangedObject& object, TextView type) const {
  DelegLog(kCourse, lines_.object, object.path, type);
  const Securable kind = EqualsIgnoreCase(type, u"share") ? Securable::Share : Securable::FileOrFolder;
  return AddResults(object, SetPermission(change_, kind, object.path));
}

Status TreeChange::AddResults(const ChangedObject& object, const Result<std::vector<int32_t>>& codes) const {
  for (size_t row = 0; row < change_.permissions.RowCount(); ++row) {
    results_.Add(object, row, codes ? (*codes)[row] : RowCodeOf(codes.error()));
  }
  return StatusOf(codes);
}

Status TreeChange::ApplyToChildren(const Text& folder, int32_t depth) const {
  Status lastFailure;
  FolderWalk walk{.depth = depth, .visitsFiles = true, .entersLinks = false};
  walk.onEnter = [&](const Text& entered, int32_t level) {
    DelegLog(kCourse, lines_.listing, SearchPatternOf(entered), level + 1);
  };
  walk.onFailure = [&](const Text& pattern, const Status& status) {
    DelegLog(kCourse, kListingFailedLine, pattern, status);
    lastFailure = status;
  };
  WalkFolder(folder, walk, [&](const WalkedItem& item) {
    // Windows does not promise that a write to a link's path stays with the link.
    if (item.entry.IsLink()) {
      DelegLog(kCourse, "Skipping the link %ws", item.path);
      return Descent::Skip;
    }
    const ChangedObject object{item.entry.name, item.path, item.level};
    if (PathLeadsElsewhere(item.entry)) {
      lastFailure = AddResults(object, Fail(win32::kInvalidName));
      return Descent::Skip;
    }
    const Status status = ApplyPermissionToPath(object, item.entry.IsFolder() ? u"folder" : u"file");
    if (!status.ok()) lastFailure = status;
    return Descent::Enter;
  });
  return lastFailure;
}

}  // namespace vekt
