/*
 * Wraps the host's POSIX calls so that the simulation sees names without regard to case and errors
 * as Win32 codes. Failures are read from errno and pass through one table.
 */
#include "platform/simulated/disk.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <memory>

namespace vekt::simulated {

Result<Texts> NamesIn(const std::string& folder) {
  const std::unique_ptr<DIR, int (*)(DIR*)> stream(opendir(folder.c_str()), closedir);
  // A missing folder is an error here; callers that want it to count as empty add value_or.
  if (!stream) return Fail(LastDiskError());
  Texts names;
  while (const dirent* entry = readdir(stream.get())) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != ".." && !name.contains(':')) names.push_back(FromUtf8(name));
  }
  std::sort(names.begin(), names.end(), [](TextView a, TextView b) { return CompareIgnoreCase(a, b) < 0; });
  return names;
}

// The exact spelling wins, which matters when the host holds both "a" and "A". Otherwise the first
// match in sorted order is taken.
std::string ChildOf(const std::string& folder, TextView name) {
  std::string asSpelled = folder + "/" + ToUtf8(name);
  if (Exists(asSpelled)) return asSpelled;
  for (const Text& present : NamesIn(folder).value_or(Texts())) {
    if (EqualsIgnoreCase(present, name)) return folder + "/" + ToUtf8(present);
  }
  return asSpelled;
}

// "/a/b" gives "/a", and "/a" gives the empty path, at which SecurityAt stops climbing.
std::string ParentOf(const std::string& path) { return path.substr(0, path.rfind('/')); }

bool Exists(const std::string& path) {
  struct stat status{};
  return lstat(path.c_str(), &status) == 0;
}

bool IsFolder(const std::string& path) {
  struct stat status{};
  return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool IsLink(const std::string& path) {
  struct stat status{};
  return lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

// An errno outside the table, even 0, becomes the general failure, so the result is never success.
Status DiskError(int error) {
  constexpr Code kGeneralFailure = 31;
  constexpr Code kNameTooLong = 206;
  constexpr Code kNotAFolder = 267;
  constexpr std::pair<int, Code> kCodes[] = {
      {ENOENT, win32::kFileNotFound},
      {EACCES, win32::kAccessDenied},
      {EPERM, win32::kAccessDenied},
      {EISDIR, win32::kAccessDenied},
      {EBADF, win32::kAccessDenied},
      {EEXIST, win32::kAlreadyExists},
      {ENOTEMPTY, win32::kDirectoryNotEmpty},
      {EWOULDBLOCK, win32::kSharingViolation},
      {ENOSPC, win32::kDiskFull},
      {ENAMETOOLONG, kNameTooLong},
      {ENOTDIR, kNotAFolder},
      {ELOOP, win32::kCannotResolveName},
  };
  for (const auto& [known, code] : kCodes) {
    if (known == error) return code;
  }
  return kGeneralFailure;
}

// Call it right after the failed call, before another one can change errno.
Status LastDiskError() { return DiskError(errno); }

}  // namespace vekt::simulated
