#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "base/format.h"
#include "base/status.h"
#include "base/text.h"
#include "platform/files.h"

namespace vekt {

/// Copies, deletes and looks up folders, files and shares, under whatever identity the thread has. Nothing is rolled
/// back. It does not know Java: features use it as FileUtility.
class FileOperations {
 public:
  using LogSink = std::function<void(TextView line)>;
  using ErrorSink = std::function<void(const Status& status)>;

  FileOperations(LogSink log, ErrorSink report) : log_(std::move(log)), report_(std::move(report)) {}

  enum class Extent { WholeTree, TopLevelFiles };

  /// Makes the destination's parents, then copies the whole tree.
  bool copyFolder(TextView source, TextView destination) const;
  /// Merges into the destination, with each item's security. A locked file is skipped. Any other failure is reported
  /// once, ends the copy of its own folder and makes the result false.
  bool CopyDirectory(TextView source, TextView destination, Extent extent) const;
  /// Owner, group and DACL, with the DACL's protection.
  Status CopySecurityInfo(TextView source, TextView destination) const;
  /// Makes the new file's parents first.
  Status copyFile(TextView existingFile, TextView newFile, bool failIfExists) const;

  // These only log their failures.

  /// A folder that is already gone counts as deleted. A link is removed, never entered.
  Status deleteFolder(TextView folder) const;
  Status deleteFile(TextView file) const;
  Status ShellDeleteFolder(TextView folder, bool permanent) const;
  Status DeleteShare(TextView server, TextView share) const;

  /// Whether the path exists. A failure that does not just mean "absent" is reported.
  bool FindFolder(TextView path) const;

  /// The text before each backslash, outermost first.
  static Texts ParentsOf(TextView path);

 private:
  /// What keeps a copy from going round in circles. An identity is missing where the volume gives none.
  struct CopyWalk {
    Extent extent;
    TextView destination;
    std::vector<std::optional<files::ItemId>> enteredSources;
  };

  bool CopyLevel(TextView source, TextView destination, CopyWalk& walk) const;
  bool CopySubfolder(TextView source, TextView destination, CopyWalk& walk) const;
  bool CopyListedFile(TextView source, TextView destination) const;
  Status DeleteDirectoryTree(TextView folder, size_t depth) const;
  void DeleteContents(TextView folder, size_t depth) const;

  template <class... Args>
  void Note(FormatFor<Args...> format, const Args&... args) const {
    log_(Format(format, args...));
  }

  LogSink log_;
  ErrorSink report_;
};

}  // namespace vekt
