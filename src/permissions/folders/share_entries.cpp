#include "permissions/folders/share_entries.h"

#include "permissions/folders/entry_rows.h"
#include "permissions/folders/file_server_access.h"

namespace vekt {
namespace {

constexpr EntryShape kShareReportEntry{.inheritanceKey = u"inheritedAce"};
constexpr MemberLines kMemberLines{.cached = "Found Group members in the cache. :: %ws ", .count = "SID Count :: %d"};

struct ShareEntries {
  const Session& session;
  const Text& path;
  const Properties& row;
  EntrySelection& selection;
  const Listener& listener;
  bool isHidden;

  void GetFolderPermissions(Securable kind) const {
    Log(kCourse, ReadLinesOf(kind).start, path);
    if (const Result<SecurityDescriptor> security = ReadDacl(kind, path, kOwnerPart)) {
      GetFolderAcl(kind, *security);
    } else {
      Log(kCourse, kSecurityErrorLine, security.error());
    }
    Log(kCourse, ReadLinesOf(Securable::FileOrFolder).end);
  }

  void GetFolderAcl(Securable kind, const SecurityDescriptor& security) const {
    ForEachReportable(*security.dacl, kDetail, [&](const Ace& ace) {
      if (kind == Securable::Share) return FillAce(kind, ace, TraitsOf(ace, security));
      for (const Ace& effective : selection.Expand(ace, kMemberLines)) {
        const EntryTraits traits = TraitsOf(effective, security);
        if (!selection.Admits(effective, traits)) continue;
        FillAce(kind, effective, traits);
        Log(kCourse, "Fill ACE finished");
      }
    });
  }

  EntryTraits TraitsOf(const Ace& ace, const SecurityDescriptor& security) const {
    return {.status = LookupTrusteeName(session, ace.trustee).status,
            .isOwner = security.owner == ace.trustee,
            .isHidden = isHidden};
  }

  void FillAce(Securable kind, const Ace& ace, const EntryTraits& traits) const {
    row.Put(u"criterias", selection.GetMatchingCriteria(ace, traits, ace.IsInherited()));
    const LogScope logged = LogFillAce();
    PutEntry(row, kind, ace, kShareReportEntry);
    listener.AddRow(row);
  }
};

}  // namespace

void GetShareFolderPermissions(const Session& session, const Text& uncPath, const Properties& row,
                               EntrySelection& selection, const Listener& listener) {
  Log(kCourse, "Path is : %ws", uncPath);
  const ShareEntries entries{session, uncPath, row, selection, listener, DetectHiddenFolder(uncPath)};
  entries.GetFolderPermissions(Securable::FileOrFolder);
  entries.GetFolderPermissions(Securable::Share);
}

}  // namespace vekt
