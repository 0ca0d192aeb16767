// The merged permissions of a folder tree or a share, with options, criteria and effective permissions.
#include <algorithm>

#include "permissions/folders/entry_selection.h"
#include "permissions/folders/folder_permission_map.h"
#include "permissions/folders/tree_reports.h"
#include "permissions/permission_reports.h"

namespace vekt {
namespace {

constexpr MemberLines kMemberLines{.cached = "Found Group members in the cache. :: %ws"};

struct Subject {
  Securable kind = Securable::FileOrFolder;
  // Only a reference, so the path has to outlive the Subject. The callers build one for a single
  // call of Report.
  const Text& path;
  bool isHidden = false;
  /// The entries of the folder above, where they are compared.
  const FolderPermissionMap* parent = nullptr;
};

// Reports one folder or share at a time: it reads the DACL, merges the entries and sends the rows
// that the selection admits. For a tree it keeps the merged entries of the folders above, so that
// a folder can be compared with its parent without reading the parent again. The selection is not
// const because expanding groups uses its members cache.
class FilteredReport {
 public:
  FilteredReport(const Session& session, const Listener& listener, EntrySelection& selection)
      : session_(session), listener_(listener), selection_(selection) {}

  void ReportTree(const Text& root, const Text& parentPath, int32_t depth) {
    // By level, for the folders that the walk is in.
    std::vector<FolderPermissionMap> ancestors{ReportRoot(root, parentPath)};
    WalkFolder(root, TreeReportWalk(session_, listener_, depth), [&](const WalkedItem& folder) {
      if (folder.entry.IsHidden()) Log(kDetail, kHiddenFolderLine, folder.path);
      // A hidden folder that is left out is not entered either, so no folder is visited whose
      // parent has no map in ancestors.
      if (IsLeftOut(folder.entry.IsHidden())) return Descent::Skip;
      // Drops the maps of folders that the walk has left, so that the last one is the parent's.
      // For a folder at level 2 that follows one at level 3, four maps shrink to two: the root's
      // and that of level 1. This relies on levels counting from 1 below the root.
      ancestors.resize(static_cast<size_t>(folder.level));
      // Report finishes before push_back changes the vector, so its pointer to the parent's map
      // stays valid while it is used.
      ancestors.push_back(
          Report({.path = folder.path, .isHidden = folder.entry.IsHidden(), .parent = &ancestors.back()}));
      return Descent::Enter;
    });
  }

  /// Sends the rows, and gives all the merged entries, sent or not.
  FolderPermissionMap Report(const Subject& subject) {
    // The owner is asked for only with folders, not with shares.
    const auto security = ReadDaclOrLog(subject.kind, subject.path, subject.kind == Securable::Share ? 0 : kOwnerPart);
    // After a failed read the folders below are compared with an empty map, in which no entry is
    // found.
    if (!security) return {};

    Log(kCourse, "GetFolderAcl Starts for FOLDER :: %ws", subject.path);
    FolderPermissionMap entries = CollectAceEntries(*security->dacl);
    if (entries.trustees().empty()) Log(kDetail, "NO SIDs PERSENT IN THE PROPERTIES");
    SendRows(subject, *security, entries);
    return entries;
  }

 private:
  bool IsLeftOut(bool isHidden) const { return isHidden && selection_.exclude().hiddenFolders; }

  FolderPermissionMap ReportRoot(const Text& root, const Text& parentPath) {
    const bool isHidden = DetectHiddenFolder(root);
    // A root that is left out sends no rows, but the folders below it are still walked.
    if (IsLeftOut(isHidden)) return {};
    const std::optional<FolderPermissionMap> parent = GetParentFolderAces(parentPath);
    return Report({.path = root, .isHidden = isHidden, .parent = parent ? &*parent : nullptr});
  }

  std::optional<FolderPermissionMap> GetParentFolderAces(const Text& path) {
    // No value means that there is nothing to compare with, and the parent options then play no
    // part. The extra read is made only if one of them is set.
    if (!selection_.showOnly().parentFolderPermissions && !selection_.exclude().parentFolderPermissions)
      return std::nullopt;
    if (path.empty()) {
      Log(kDetail, "Parent folder path is empty.");
      return std::nullopt;
    }
    const std::optional<SecurityDescriptor> security = ReadDaclOrLog(Securable::FileOrFolder, path);
    // Unlike a missing value, an empty map is compared with: after a failed read every entry
    // counts as different from the parent's.
    return security ? CollectAceEntries(*security->dacl) : FolderPermissionMap();
  }

  FolderPermissionMap CollectAceEntries(const Acl& dacl) {
    Log(kCourse, kAceCountLine, dacl.size());
    FolderPermissionMap entries;
    for (const Ace& ace : dacl) {
      if (listener_.IsCompleted()) break;
      if (!IsReportable(ace)) continue;
      // Leaving these out before Expand saves looking up group members for them. Parent maps are
      // built here too, so both sides of a comparison lack the same entries.
      if (ace.IsInherited() && selection_.exclude().inheritedPermissions) {
        Log(kDetail, "Inherited sid excluded");
        continue;
      }
      // Copies for one member that come from several groups are merged by Add if they agree in
      // inheritance, type and scope.
      for (const Ace& effective : selection_.Expand(ace, kMemberLines)) entries.Add(effective);
    }
    return entries;
  }

  void SendRows(const Subject& subject, const SecurityDescriptor& security, const FolderPermissionMap& entries) const {
    const MergedRows rows(session_, listener_, subject.kind, subject.path, security.owner);
    // Taken from the DACL as read, not from the merged entries, which lack the inherited ones when
    // those are excluded. It is one answer for the whole folder.
    const bool inherits = std::ranges::any_of(*security.dacl, &Ace::IsInherited);
    for (const FolderPermissionMap::Trustee& trustee : entries.trustees()) {
      if (listener_.IsCompleted()) return;
      EntryTraits traits{.status = LookupTrusteeName(session_, trustee.sid).status,
                         .isOwner = security.owner == trustee.sid,
                         .isHidden = subject.isHidden};
      for (const auto& [rank, ace] : trustee.entries) {
        traits.isInherited = ace.IsInherited();
        // Without a parent the trait keeps no value, which differs from false: the parent options
        // are then ignored.
        if (subject.parent != nullptr) traits.isSameAsParent = subject.parent->Holds(ace);
        if (selection_.Admits(ace, traits)) rows.Send(ace, selection_.GetMatchingCriteria(ace, traits, inherits));
      }
    }
  }

  const Session& session_;
  const Listener& listener_;
  EntrySelection& selection_;
};

}  // namespace

void PermissionReports::GetFilesAndFolderPermissions(const Text& folder, const std::optional<Text>& parentFolder,
                                                     int32_t depth, const Listener& listener,
                                                     const std::optional<Properties>& showOnly,
                                                     const std::optional<Properties>& exclude, const Texts& criteria) {
  EntrySelection selection(*this, criteria, showOnly, exclude);
  Log(kCourse, "Get FilesAndFolders Permissions Started :: %ws", folder);
  RunTreeReport(*this, folder, [&] {
    FilteredReport(*this, listener, selection).ReportTree(folder, parentFolder.value_or(Text()), depth);
  });
  Log(kCourse, "GetFilesAndFolderPermissions Finished");
  // The selection is created outside the tree report, so the members gathered over the whole walk
  // can be stored once it is over.
  selection.StoreMembersCache();
}

void PermissionReports::GetSharePermissions(const Text& share, const Listener& listener, const Texts& criteria) {
  Log(kCourse, "Get FilesAndFolders Share Permissions Started : %ws", share);
  details().Require(u"DOMAIN_SID");
  const Result<Impersonation> logon = ImpersonateInFlatDomain(*this);
  // A share counts as hidden if its path has a dollar sign, as the administrative share C$ does.
  const bool isHidden = share.contains(u'$');
  if (isHidden) Log(kDetail, "Hidden share detected :: %ws\n", share);
  if (logon) {
    // Without options each entry is admitted and no group is expanded; only the criteria have an
    // effect.
    EntrySelection everything(*this, criteria);
    FilteredReport(*this, listener, everything).Report({.kind = Securable::Share, .path = share, .isHidden = isHidden});
  } else {
    Log(kCourse, kInvalidHandleLine, share, logon.error());
  }
  Log(kCourse, "GetSharePermissions Finished");
}

}  // namespace vekt
