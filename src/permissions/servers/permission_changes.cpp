#include "permissions/folders/file_server_access.h"
#include "permissions/folders/folder_walk.h"
#include "permissions/servers/file_server_management.h"
#include "permissions/servers/tree_change.h"

namespace vekt {
namespace {

constexpr TextView kChangeFailedKey = u"tirn.mgmt.fileserver.perm_mgmt.error_occured_while_setting_permission";

struct FolderDescription {
  static FolderDescription Read(const Properties& folder) {
    return {.name = folder.Get<Text>(u"FOLDER_NAME"),
            .path = folder.Get<Text>(u"FOLDER_PATH"),
            .type = folder.Get<Text>(u"FOLDER_TYPE"),
            .localPath = folder.Find<Text>(u"LOCAL_PATH")};
  }

  Text name;
  Text path;
  Text type;
  /// Another path of the same folder, through which the folder itself is changed.
  std::optional<Text> localPath;
};

/// How the three natives differ.
struct Variant {
  bool retriesThroughOwnPath = false;
  bool logsOnInFlatDomain = false;
  TextNumberFormat localPathLine;
  TreeChangeLines lines;
};

constexpr Variant kModify{.retriesThroughOwnPath = true};
constexpr Variant kModifyDfs{};
constexpr Variant kListenerOnly{.logsOnInFlatDomain = true,
                                .localPathLine = "localPath : %ws - %d",
                                .lines = {.object = "ModifyFolderACL : %ws - %ws", .listing = "lookupPath : %ws - %d"}};

struct Request {
  Variant variant;
  FolderDescription folder;
  DaclChange change;
  int32_t depth = 0;
  /// After a change without failure, everything below the folder is left with just what it inherits.
  bool resetsChildren = false;
};

Status LastFailure(const Status& earlier, const Status& later) { return later.ok() ? earlier : later; }

Status ChangeThroughOwnPath(const TreeChange& tree, const FolderDescription& folder, int32_t depth) {
  const Status own = tree.ApplyPermissionToPath({folder.name, folder.path}, folder.type);
  return LastFailure(own, tree.ApplyToChildren(folder.path, depth));
}

Status ChangeTree(const Request& request, ChangeResults& results) {
  const Variant& variant = request.variant;
  const FolderDescription& folder = request.folder;
  const int32_t depth = request.depth;
  const TreeChange tree(request.change, results, variant.lines);
  if (!folder.localPath) return ChangeThroughOwnPath(tree, folder, depth);

  DelegLog(kCourse, variant.localPathLine, *folder.localPath, 0);
  const Status own = tree.ApplyPermissionToPath({folder.name, *folder.localPath}, folder.type);
  // Beside a local path even kWholeTree means the folder alone, and callers rely on that.
  const bool walks = depth > 0;
  const Status below = walks ? tree.ApplyToChildren(folder.path, depth) : Status();
  Status status = LastFailure(own, below);
  if (status.ok() || !variant.retriesThroughOwnPath) return status;

  const bool childrenAreDone = walks && below.ok();
  return ChangeThroughOwnPath(tree, folder, childrenAreDone ? 0 : depth);
}

void ChangePermissions(const Session& session, const Request& request, ChangeResults& results) {
  const Result<Impersonation> logon =
      LogOutcome(request.variant.logsOnInFlatDomain ? ImpersonateInFlatDomain(session) : Impersonate(session),
                 LogChannel::Delegation);
  Status status = logon ? ChangeTree(request, results) : logon.error();
  if (status.ok() && request.resetsChildren) {
    status = TreeChange(DaclChange::ResetToInherited(), results).ApplyToChildren(request.folder.path, kWholeTree);
  }
  if (!status.ok()) session.errors().Report(request.folder.path, Severity::Severe, status, kChangeFailedKey);
}

Request ReadRequest(const Variant& variant, const ArrayList& permissions, const Properties& folder,
                    const Properties& options, int32_t depth) {
  return {variant, FolderDescription::Read(folder), DaclChange::Read(permissions, options), depth};
}

void ChangeWithResultFile(const Session& session, Request request, const Properties& options, const Listener& listener,
                          ResultFileLayout layout) {
  request.resetsChildren = options.Find<bool>(u"ApplyInherit").value_or(false);
  ChangeResults results(listener, session, std::move(layout));
  ChangePermissions(session, request, results);
}

}  // namespace

void FileServerManagement::ModifyPermissions(const Text& firstField, const ArrayList& permissions,
                                             const Properties& folder, const Properties& options, int32_t depth,
                                             const Text& resultPath, const Listener& listener, const JavaObject& utf16,
                                             const Text& separator) {
  ChangeWithResultFile(*this, ReadRequest(kModify, permissions, folder, options, depth), options, listener,
                       ResultFileLayout::Read(firstField, permissions, folder, resultPath, utf16, separator));
}

void FileServerManagement::ModifyDFSPermissions(const Text& firstField, const ArrayList& permissions,
                                                const Properties& folder, const Properties& options, int32_t depth,
                                                const Text& resultPath, const Listener& listener,
                                                const JavaObject& utf16, const Text& separator) {
  ChangeWithResultFile(*this, ReadRequest(kModifyDfs, permissions, folder, options, depth), options, listener,
                       ResultFileLayout::Read(firstField, permissions, folder, resultPath, utf16, separator));
}

void FileServerManagement::SetFolderPermissions(const ArrayList& permissions, const Properties& folder, int32_t depth,
                                                const Properties& options, const Listener& listener) {
  ChangeResults results(listener);
  ChangePermissions(*this, ReadRequest(kListenerOnly, permissions, folder, options, depth), results);
}

}  // namespace vekt
