/*
 * Builds the rows that describe folders in the NTFS reports, both for the root and for what lies
 * below it. GetRootFolderRow describes a single path, while GetFilesAndFolders drives WalkFolder
 * and hands the path and row of each visited folder to the caller. Both use FolderRow, so a root
 * and a subfolder have the same keys and differ just in the level at which they are logged.
 */
#include "permissions/folders/folder_rows.h"

#include "permissions/folders/file_server_access.h"
#include "permissions/folders/permission_check.h"

namespace vekt {
namespace {

// Ties a time of the entry, reached through a member pointer, to its row key and log line, so that
// one loop handles them all.
struct TimeColumn {
  FileTime files::Entry::* time;
  TextView key;
  TextFormat line;
};

constexpr TimeColumn kTimeColumns[] = {{&files::Entry::created, u"Creation Time", "CreationTime:%ws"},
                                       {&files::Entry::accessed, u"Last Access Time", "Last AccessTime:%ws"},
                                       {&files::Entry::written, u"Last Write Time", "Last WriteTime:%ws"}};

Properties FolderRow(const Text& name, const Text& path, const files::Entry& folder, LogLevel level) {
  Properties row;
  row.PutList(u"Name", name);
  row.PutList(u"Location", path);
  row.PutList(u"Type", u"tirn.native.reports.ntfs_reports.folders_accessible_accounts.type_folder");
  for (const auto& [time, key, line] : kTimeColumns) {
    // The row gets the raw tick count as decimal text, not a formatted date.
    const Text ticks = ToDecimal((folder.*time).ticks);
    Log(level, line, ticks);
    row.PutList(key, ticks);
  }
  Log(level, "Size:%ld", folder.size);
  row.PutList(u"Size", ToDecimal(static_cast<int64_t>(folder.size)));
  return row;
}

void LogListing(const Text& folder, int32_t /*level*/) {
  Log(kCourse, "Get FilesAndFolders Started");
  Log(kDetail, kDirectoryPathLine, files::PathIn(folder, u""));
  Log(kDetail, "Lookup path is %ws\n", SearchPatternOf(folder));
}

}  // namespace

std::optional<Properties> GetRootFolderRow(const Session& session, const Text& path) {
  const Text name = GetTextAfterLast(path, u'\\');
  const Text directoryPath = files::PathIn(path, u"");
  Log(kCourse, "Folder name is %ws\n", name);
  Log(kCourse, kDirectoryPathLine, directoryPath);

  const Result<files::Entry> folder = files::Describe(path);
  if (!folder) {
    ReportInaccessiblePath(session, directoryPath, folder.error());
    return std::nullopt;
  }
  Log(kCourse, "Success in getting attributes");
  return FolderRow(name, path, *folder, kCourse);
}

void GetFilesAndFolders(const Session& session, const Text& root, int32_t depth, const Listener* listener,
                        FunctionRef<void(const Text& path, const Properties& row)> visit) {
  // Files are not visited, as visitsFiles keeps its default, so the visitor may label all it sees
  // as folders. With a depth of 0 nothing is visited, yet the root is still listed, so a root that
  // cannot be listed is reported.
  const FolderWalk walk{.depth = depth,
                        .listsDeepestLevel = true,
                        .listener = listener,
                        .onEnter = LogListing,
                        .onLeave = [] { Log(kCourse, "Get FilesAndFolders Finished"); },
                        .onFailure = std::bind_front(ReportInaccessiblePath, std::cref(session))};
  WalkFolder(root, walk, [&](const WalkedItem& folder) {
    Log(kDetail, "Name: %ws", folder.entry.name);
    Log(kDetail, "FullName: %ws", folder.path);
    Log(kDetail, "Type    : Folder");
    visit(folder.path, FolderRow(folder.entry.name, folder.path, folder.entry, kDetail));
    // The depth limit and the listener's stop are left to the walk, which checks both after this
    // returns.
    return Descent::Enter;
  });
}

}  // namespace vekt
