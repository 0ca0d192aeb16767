// Files and folders, named by Windows paths of any length: relative, on a drive, or UNC. Failures are Win32 errors.
// An empty path names nothing (win32::kPathNotFound), and a wildcard is never expanded (win32::kInvalidName).
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/bytes.h"
#include "base/file_time.h"
#include "base/status.h"
#include "base/text.h"

namespace vekt::files {

/// Attribute bits.
inline constexpr uint32_t kReadOnly = 0x1;
inline constexpr uint32_t kHidden = 0x2;
inline constexpr uint32_t kFolder = 0x10;
inline constexpr uint32_t kArchive = 0x20;
inline constexpr uint32_t kReparsePoint = 0x400;

/// The bit of a reparse tag that says that the item stands for another.
inline constexpr uint32_t kNameSurrogate = 0x20000000;
inline constexpr uint32_t kDfsLinkTag = 0x8000000A;

struct Entry {
  Text name;
  uint32_t attributes = 0;
  /// 0 unless the item is a reparse point.
  uint32_t reparseTag = 0;
  /// 0 for a folder.
  uint64_t size = 0;
  FileTime created;
  FileTime accessed;
  FileTime written;

  /// Also true of a link to a folder.
  bool IsFolder() const { return (attributes & kFolder) != 0; }
  bool IsHidden() const { return (attributes & kHidden) != 0; }
  /// A junction or a symbolic link. A DFS link is neither.
  bool IsLink() const { return (reparseTag & kNameSurrogate) != 0; }
  bool IsDfsLink() const { return reparseTag == kDfsLinkTag; }
};

struct Listing {
  /// In the file system's order, without "." and "..".
  std::vector<Entry> entries;
  /// Success, or why the listing broke off after these entries.
  Status end;
};

/// The same for every path that leads to one item.
struct ItemId {
  uint64_t volume = 0;
  uint64_t index = 0;
  /// Cloned machines share their volumes' numbers.
  FileTime created;

  auto operator<=>(const ItemId&) const = default;
};

/// The two, with a backslash between them unless `folder` ends with one.
Text PathIn(TextView folder, TextView name);
/// The last component, whatever separators follow it.
Text NameOf(TextView path);

/// Ends early, and with success, after the first entry of which `isLast` is true.
Result<Listing> List(TextView folder, bool (*isLast)(const Entry&) = nullptr);
/// The item itself, not what a link leads to. The root of a drive or share can be described too.
Result<Entry> Describe(TextView path);
/// Follows links, so that a walk can tell that it has come round. Fails where the volume does not number its items.
Result<ItemId> Identify(TextView path);

/// Makes the last component only.
Status MakeFolder(TextView path);

enum class IfExists { Fail, Overwrite };
/// One file, with its attributes and time of writing but not its security.
Status Copy(TextView from, TextView to, IfExists ifExists);

Status RemoveFile(TextView path);
/// An empty folder, or a link to a folder whatever that holds.
Status RemoveFolder(TextView path);

enum class Removal {
  Permanent,
  /// Into the recycle bin, where the volume has one.
  Recycle,
};
/// A whole tree, as the shell removes it: links are not entered, and some codes are the shell's own.
Status RemoveTree(TextView path, Removal removal);

/// An open file. Only readers share one; any other meeting is win32::kSharingViolation.
class File {
 public:
  enum class Mode {
    Read,
    /// Creates the file or goes to its end.
    Append,
    /// Creates the file or empties it; an existing one keeps its attributes and security.
    Overwrite,
  };

  static Result<File> Open(TextView path, Mode mode);

  File(File&&) noexcept;
  File& operator=(File&&) noexcept;
  ~File();

  /// The next bytes, at most `limit`; none at the end.
  Result<Bytes> Read(uint32_t limit);
  Status Write(ByteView bytes);

  /// An exclusive lock on a range of a file that is open for writing. It does not wait.
  Status Lock(uint64_t offset, uint64_t length);
  Status Unlock(uint64_t offset, uint64_t length);

 private:
  struct State;
  explicit File(std::unique_ptr<State> state);

  std::unique_ptr<State> state_;
};

Result<Bytes> ReadAll(TextView path);
/// Creates the file or replaces what it holds.
Status WriteAll(TextView path, ByteView bytes);

}  // namespace vekt::files
