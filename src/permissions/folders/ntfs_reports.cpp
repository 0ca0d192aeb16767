/*
 * Chooses folders of a tree by a rule and sends the listener a row for each entry of their DACLs
 * that passes the filters. The first three reports fill a FolderReport and call its Run, which
 * takes the root and then the subfolders: IsChosen picks a folder, SendEntries reads its DACL, and
 * FillAce copies the folder's row for an entry. GetFilesForShare and GetMemberOfForTrustee do
 * without it; one collects folder rows, the other resolves groups.
 */
#include "permissions/folders/ntfs_reports.h"

#include <algorithm>

#include "base/dn.h"
#include "core/account_lookup.h"
#include "core/nested_groups.h"
#include "permissions/folders/entry_rows.h"
#include "permissions/folders/folder_rows.h"
#include "permissions/folders/permission_check.h"
#include "permissions/report_options.h"

namespace vekt {
namespace {

/// The entries of a chosen folder that get no row.
struct LeftOut {
  bool inherited = false;
  bool denials = false;
  /// Those of a folder's other trustees than the ones that were asked about.
  bool unselected = false;
};

// The settings of one run. It holds the session and listener by reference, so it must not outlive
// the call that builds it. The reports use designated initializers, which have to follow the order
// of these fields.
struct FolderReport {
  const Session& session;
  const Listener& listener;
  /// Without one, the protected folders are chosen.
  std::optional<PermissionCheck> check;
  LeftOut leftOut;
  bool includesRoot = true;
  // Has an effect only together with includesRoot, since the share's entries are sent along with
  // those of the root.
  bool includesShare = false;
  /// How many levels of subfolders; nothing when the root is not even listed.
  std::optional<int32_t> depth = kWholeTree;

  void Run(const Text& root) const {
    // Stays in scope until Run ends, because the root's attributes and the folder listings are
    // read under this logon. If it fails, one error is reported for the root and nothing is
    // visited.
    const Result<Impersonation> logon = ImpersonateInFlatDomain(session, kCourse);
    if (!logon) return ReportInaccessiblePath(session, root, logon.error());
    if (includesRoot) GetRootFolderAttributes(root);
    // No depth is not the same as 0: with 0 the root would still be listed, and reported if that
    // failed.
    if (!depth) return;
    GetFilesAndFolders(session, root, *depth, &listener, [&](const Text& path, const Properties& folder) {
      if (IsChosen(path, folder)) SendEntries(Securable::FileOrFolder, path, folder);
    });
  }

  void GetRootFolderAttributes(const Text& root) const {
    const LogScope logged(kCourse, "Get root folder attributes Started", "Get root folder attributes Finished");
    // The root lies outside the walk, which checks the listener for itself, so it needs its own
    // check.
    if (listener.IsCompleted()) return;
    const std::optional<Properties> folder = GetRootFolderRow(session, root);
    if (!folder || !IsChosen(root, *folder)) return;
    SendEntries(Securable::FileOrFolder, root, *folder);
    if (includesShare) SendEntries(Securable::Share, root, *folder);
  }

  // The listener is asked about duplicates only for folders that passed the permission check, and
  // not at all in the report of protected folders.
  bool IsChosen(const Text& path, const Properties& folder) const {
    if (!check) return CheckInheritanceFlag(path);
    return CheckPermission(session, path, *check) && !listener.IsDuplicateResultRow(folder);
  }

  void SendEntries(Securable kind, const Text& path, const Properties& folder) const {
    const DaclReadLines lines = ReadLinesOf(kind);
    Log(kCourse, lines.start, path);
    // Unlike the walk, this read logs on with the user's own domain.
    UseDacl(Impersonate(session), kind, path, kind == Securable::Share ? 0 : kOwnerPart,
            [&](const SecurityDescriptor& security) { GetFolderAcl(kind, security, folder); });
    Log(kCourse, lines.end);
  }

  void GetFolderAcl(Securable kind, const SecurityDescriptor& security, const Properties& folder) const {
    // The owner is resolved once for each DACL, as all its rows show the same one. Without an
    // owner, the rows get an empty JavaObject.
    const std::optional<Sid>& owner = security.owner;
    const JavaObject ownerName =
        owner ? JavaObject::String(NameOrSid(LookupSidQuietly(session, *owner), *owner)) : JavaObject();
    ForEachReportable(*security.dacl, kCourse, [&](const Ace& ace) {
      if (GetsRow(kind, ace)) FillAce(kind, ace, ownerName, folder);
    });
  }

  // The trustee filter is skipped when the SID list is empty, as it would then drop every entry.
  // Otherwise it drops an entry for Everyone (S-1-1-0) too unless that SID is in the list, even if
  // this entry is why the folder was chosen.
  bool GetsRow(Securable kind, const Ace& ace) const {
    if ((leftOut.inherited && ace.IsInherited()) || (leftOut.denials && ace.IsDeny())) return false;
    if (!leftOut.unselected || kind == Securable::Share || !check || check->trusteeSids.empty()) return true;

    const Text sid = ace.trustee.ToString();
    Log(kDetail, "Exclude UnSelectedPermissions is selected - sid :: %ws", sid);
    // SIDs are compared as text, so the caller's must be written exactly as ToString writes them.
    if (std::ranges::count(check->trusteeSids, sid) == 0) return false;
    Log(kDetail, "Folder Acl SelectedPermission Sid :: %ws", sid);
    return true;
  }

  void FillAce(Securable kind, const Ace& ace, const JavaObject& ownerName, const Properties& folder) const {
    const LogScope logged = LogFillAce();
    // Each entry needs its own copy, because the folder's row is used again for the next entry
    // and, at the root, for the share.
    const Properties row = folder.Clone();
    row.PutList(u"Owner name", ownerName);
    PutEntry(row, kind, ace, {});
    listener.AddRow(row);
  }
};

// A failure is logged and becomes nullopt, on which both callers end without sending rows.
std::optional<Row> BindTrustee(const Session& session, const Text& dn) {
  const Result<DirectoryEntry> trustee = session.OpenDN(dn, {u"objectSid"});
  if (trustee) return trustee->attributes();
  Log(kCourse, "Error Occured,Object Bind:%x", trustee.error());
  return std::nullopt;
}

// Reaching the nesting limit is reported under the caller's key, but the SIDs found are returned
// all the same.
Texts GroupsOf(const Session& session, const Text& sid, TextView tooDeepKey) {
  TrusteeGroups groups = GetMemberOfValuesforTrustee(session, sid);
  if (groups.tooDeep) session.ReportForDomain(kNoCode, tooDeepKey);
  return std::move(groups.sids);
}

// The cast undoes MaskToDecimal, which writes masks as signed numbers: "-2147483648" becomes
// 0x80000000 again.
AccessMask MaskOf(const Text& permission) {
  if (EqualsIgnoreCase(permission, kFullControlPermission)) return rights::kFileAll;
  return static_cast<AccessMask>(LeadingInt32(permission));
}

/// From a depth that counts the root as its first level.
std::optional<int32_t> LevelsBelowRoot(int32_t depth) {
  // So 0 gives nothing, 1 gives 0 and 3 gives 2, while kWholeTree stays as it is. Another negative
  // number, such as -5, is raised to 1 and gives 0, the root alone.
  if (depth == 0) return std::nullopt;
  return depth == kWholeTree ? kWholeTree : std::max(depth, 1) - 1;
}

}  // namespace

void NTFSReports::GetNonInheritableFiles(const Text& root, bool includesShare, const Listener& listener) {
  Log(kCourse, "Getting NonInheritable Files Starts with directoryPath:%ws", root);
  FolderReport{.session = *this, .listener = listener, .includesShare = includesShare}.Run(root);
  Log(kCourse, "Getting NonInheritableFiles Finished");
}

void NTFSReports::GetFilesOverFullControl(const Text& root, const Text& trusteeDn, const Listener& listener) {
  Log(kCourse, "Getting Files OverfullControl Starts with directoryPath:%ws", root);
  const std::optional<Row> trustee = BindTrustee(*this, trusteeDn);
  if (!trustee) return;
  const std::optional<Sid> sid = trustee->GetSid();
  if (!sid) return Log(kCourse, "Error Occured,GetObjectAttributes:%x", kOk);

  Texts sids = GroupsOf(*this, sid->ToString(), kNestingLimitKey);
  // The trustee's own SID joins those of its groups, so that rights granted to it directly count
  // as well.
  sids.push_back(sid->ToString());
  LogTrusteeSids(kCourse, sids);

  const PermissionCheck check{.trusteeDn = EscapeADsPath(trusteeDn), .mask = rights::kFileAll, .trusteeSids = sids};
  FolderReport{.session = *this, .listener = listener, .check = check, .includesRoot = false}.Run(root);
  Log(kCourse, "Getting Files OverfullControl Finished");
}

void NTFSReports::GetFilesOverAnyControl(const Text& root, const Text& trusteeDn, const Texts& trusteeSids,
                                         const Text& permission, int32_t depth, bool includesShare,
                                         const std::optional<Properties>& options, const Listener& listener) {
  const FolderReport report{.session = *this,
                            .listener = listener,
                            .check = PermissionCheck{.trusteeDn = EscapeADsPath(trusteeDn),
                                                     .mask = MaskOf(permission),
                                                     .trusteeSids = trusteeSids,
                                                     .ruledOut = ExcludeFilter::Read(options).selectedPermissions},
                            .leftOut = {.inherited = IsPropertySet(options, u"InheritedPermissions"),
                                        .denials = IsPropertySet(options, u"DenyPermissions"),
                                        .unselected = IsPropertySet(options, u"UnSelectedPermissions")},
                            .includesShare = includesShare,
                            .depth = LevelsBelowRoot(depth)};
  Log(kCourse, "Getting Files OveranyControl Starts with directoryPath:%ws", root);
  // The object is bound just to see that it can be opened. Its attributes are not used, since the
  // SIDs come from the caller.
  if (!BindTrustee(*this, trusteeDn)) return;
  report.Run(root);
  Log(kCourse, "Getting Files OveranyControl Finished");
}

ArrayList NTFSReports::GetFilesForShare(const Text& root) {
  ArrayList rows;
  // With no listener, nothing can stop this walk before it has been through the tree.
  GetFilesAndFolders(*this, root, kWholeTree, nullptr, [&](const Text&, const Properties& row) { rows.Add(row); });
  return rows;
}

Properties NTFSReports::GetMemberOfForTrustee(const Texts& trusteeSids) {
  const LogScope logged(kCourse, "Getting MemberOf List for Trustee Started",
                        "Getting MemberOf List for Trustee Finished");
  Properties groups;
  for (const Text& sid : trusteeSids) {
    // A SID for which no groups are found still gets its key, with an empty list.
    groups.Put(sid, ArrayList::OfTexts(GroupsOf(*this, sid, u"tirn.reports.ntfs.native.failure.access_path_test")));
  }
  return groups;
}

}  // namespace vekt
