/*
 * Walks folder trees to copy or delete them, and wraps calls for single files and shares. In a
 * copy, CopyLevel handles one folder and passes each subfolder to CopySubfolder, which looks for
 * loops and calls CopyLevel again; both share one CopyWalk, which holds the folders entered on the
 * way down. A deletion alternates in the same way between DeleteDirectoryTree and DeleteContents,
 * with a depth count in place of the walk. A tree copy sends its errors to the report sink as well
 * as the log, while deletions log them and return a status.
 */
#include "core/file_operations.h"

#include <algorithm>

#include "platform/file_security.h"
#include "platform/shares.h"

namespace vekt {
namespace {

constexpr Code kNoMoreFiles = 18;

/// Anyone can nest folders thousands deep, which would overflow the Java thread's stack.
constexpr size_t kMaxDepth = 512;

// Empty when the path cannot be identified. Two empty results compare equal, so a caller must
// check for a value before it takes two folders for the same one.
std::optional<files::ItemId> IdentityOf(TextView path) {
  const Result<files::ItemId> identity = files::Identify(path);
  return identity ? std::optional(*identity) : std::nullopt;
}

// An unknown server or share name counts as absence too, so FindFolder answers false for it
// without a report.
bool MeansAbsent(const Status& status) {
  return status == win32::kFileNotFound || status == win32::kPathNotFound || status == win32::kBadNetPath ||
         status == win32::kBadNetName || status == kNoMoreFiles;
}

}  // namespace

// C:\a\b gives C: and C:\a, but not the path itself; with a backslash at the end it would give
// C:\a\b too. \\srv\share\x gives an empty text, a single backslash, \\srv and \\srv\share, so
// some of the results are not folders that can be made.
Texts FileOperations::ParentsOf(TextView path) {
  Texts parents;
  for (size_t at = path.find(u'\\'); at != TextView::npos; at = path.find(u'\\', at + 1)) {
    parents.emplace_back(path.substr(0, at));
  }
  return parents;
}

bool FileOperations::copyFolder(TextView source, TextView destination) const {
  Note("copyFolder called with sourceDir :'%ws' destinationDir :'%ws'", source, destination);
  // Failures are only logged, because a parent often exists already and a piece such as C: cannot
  // be made. A parent that is really missing shows when CopyLevel makes the destination itself.
  for (const Text& parent : ParentsOf(destination)) {
    if (const Status status = files::MakeFolder(parent); status.ok()) {
      Note("Successfully created the directory :%ws", parent);
    } else {
      Note("Problem creating directory in copyFolder :%ws :%d", parent, status);
    }
  }
  if (!CopyDirectory(source, destination, Extent::WholeTree)) {
    Note("Directory '%ws' Copying Failed :%x", source, 1);
    return false;
  }
  Note("Directory '%ws' Copied Successfully", source);
  return true;
}

bool FileOperations::CopyDirectory(TextView source, TextView destination, Extent extent) const {
  // The source counts as entered from the start, so a link that leads back to it is noticed. The
  // destination is kept as a path and identified later, because it may not exist yet.
  CopyWalk walk{.extent = extent, .destination = destination, .enteredSources = {IdentityOf(source)}};
  return CopyLevel(source, destination, walk);
}

bool FileOperations::CopyLevel(TextView source, TextView destination, CopyWalk& walk) const {
  if (const Status made = files::MakeFolder(destination); made.ok()) {
    Note("Successfully created the directory :%ws in CopyDirectory", destination);
  } else if (made != win32::kAlreadyExists) {
    Note("Couldn't create new directory :%ws :%d", destination, made);
    report_(made);
    return false;
  }
  // A folder whose security cannot be copied is still filled; CopySecurityInfo has logged the
  // failure.
  static_cast<void>(CopySecurityInfo(source, destination));

  const Result<files::Listing> listing = files::List(source);
  if (!listing) {
    Note("No files/folders found.");
    report_(listing.error());
    return false;
  }
  // A failed subfolder only clears this flag, and its siblings are still copied. A failed file
  // returns at once and leaves the rest of this folder uncopied.
  bool complete = true;
  for (const files::Entry& entry : listing->entries) {
    const Text from = files::PathIn(source, entry.name);
    const Text to = files::PathIn(destination, entry.name);
    if (!entry.IsFolder()) {
      if (!CopyListedFile(from, to)) return false;
    } else if (walk.extent == Extent::WholeTree && !CopySubfolder(from, to, walk)) {
      complete = false;
    }
  }
  // A listing can break off after some entries. Those have been copied by now, but the result is
  // false because others may be absent from the list.
  if (listing->end.ok()) return complete;
  Note("Couldn't find next file :%d", listing->end);
  report_(listing->end);
  return false;
}

bool FileOperations::CopySubfolder(TextView source, TextView destination, CopyWalk& walk) const {
  const std::optional<files::ItemId> identity = IdentityOf(source);
  // A destination inside the source is not copied into itself.
  if (identity && identity == IdentityOf(walk.destination)) return true;

  auto& entered = walk.enteredSources;
  const bool hasComeRound = identity && std::find(entered.begin(), entered.end(), identity) != entered.end();
  // Where the volume gives no identities, a loop cannot be recognised, and only the size limit
  // ends it. The list starts with the source, so 512 nested subfolders can be entered and the next
  // one is refused.
  if (hasComeRound || entered.size() > kMaxDepth) {
    Note("Couldn't create new directory :%ws :%d", destination, win32::kCannotResolveName);
    report_(win32::kCannotResolveName);
    return false;
  }
  entered.push_back(identity);
  const bool copied = CopyLevel(source, destination, walk);
  // Only the folders on the current way down stay in the list. Without this, a folder reached
  // again through a separate branch would be taken for a loop.
  entered.pop_back();
  return copied;
}

bool FileOperations::CopyListedFile(TextView source, TextView destination) const {
  if (const Status status = files::Copy(source, destination, files::IfExists::Overwrite); !status.ok()) {
    Note("Couldn't copy file. %ws to %ws %d", source, destination, status);
    if (status != win32::kSharingViolation) {
      report_(status);
      return false;
    }
  }
  static_cast<void>(CopySecurityInfo(source, destination));
  return true;
}

Status FileOperations::CopySecurityInfo(TextView source, TextView destination) const {
  const Result<SecurityDescriptor> security = files::ReadSecurity(source, kDefaultSecurityParts);
  if (!security) {
    Note("Error in GetNamedSecurityInfoW while getting Object %ws is : %d", source, security.error());
    return security.error();
  }
  // Protection is passed on explicitly, so a source that blocks inherited entries blocks them in
  // the copy too, and any other goes on inheriting from its new parent.
  const auto protection = security->IsDaclProtected() ? DaclProtection::Protected : DaclProtection::Unprotected;
  Status status = files::WriteSecurity(destination, *security, kDefaultSecurityParts, protection);
  if (!status.ok()) Note("Error in SetNamedSecurityInfoW while getting Object %ws is : %d", destination, status);
  return status;
}

Status FileOperations::copyFile(TextView existingFile, TextView newFile, bool failIfExists) const {
  Note("copyFile called with existingFileName :'%ws' newFileName :'%ws' failIfExist :'%d'\n", existingFile, newFile,
       failIfExists);
  for (const Text& parent : ParentsOf(newFile)) {
    const Status made = files::MakeFolder(parent);
    // A parent that exists already is the usual case and gets no line. Other failures do not stop
    // the work either, as the copy below gives the status that counts.
    if (!made.ok() && made != win32::kAlreadyExists) {
      Note("Problem creating directory in copyFile :%ws :%d\n", parent, made);
    }
  }
  Status status = files::Copy(existingFile, newFile, failIfExists ? files::IfExists::Fail : files::IfExists::Overwrite);
  if (status.ok()) {
    Note("File Copied Successfully\n");
  } else {
    Note("Copying file from '%ws' to '%ws' failed\n", existingFile, newFile);
  }
  return status;
}

Status FileOperations::deleteFolder(TextView folder) const {
  Status status = DeleteDirectoryTree(folder, 0);
  if (status.ok()) {
    Note("Directory '%ws' Deleted Successfully", folder);
  } else {
    Note("Directory '%ws' Deleting Failed :%x", folder, status);
  }
  return status;
}

// Whatever could not be deleted inside shows as the failure to remove a folder that is not empty.
Status FileOperations::DeleteDirectoryTree(TextView folder, size_t depth) const {
  // Past the limit the folder is not entered, so removing it fails unless it is empty, and that
  // failure travels up through each parent.
  if (depth <= kMaxDepth) DeleteContents(folder, depth);
  Status status = files::RemoveFolder(folder);
  if (status.ok() || status == win32::kFileNotFound) return {};
  Note("Couldn't delete directory :%ws :%d", folder, status);
  return status;
}

void FileOperations::DeleteContents(TextView folder, size_t depth) const {
  // Asked just before entering, because a folder may have become a link since its parent was listed.
  const Result<files::Entry> self = files::Describe(folder);
  // The caller's RemoveFolder then acts on the link itself, and what lies behind it stays
  // untouched.
  if (self && (self->IsLink() || self->IsDfsLink())) return;
  const Result<files::Listing> listing = self ? files::List(folder) : Fail(self.error());
  if (!listing) return Note("No files/folders found.");

  for (const files::Entry& entry : listing->entries) {
    const Text path = files::PathIn(folder, entry.name);
    if (entry.IsDfsLink()) {
      // Anything asked of this path would be answered by its target.
      return Note("Couldn't delete directory :%ws :%d", path, win32::kAccessDenied);
    }
    if (entry.IsFolder()) {
      // The first item that cannot be removed ends the work on this folder. The folder is then not
      // empty, so its own removal fails and tells the level above. A file that has vanished
      // meanwhile is no failure.
      if (!DeleteDirectoryTree(path, depth + 1).ok()) return;
    } else if (const Status status = files::RemoveFile(path); !status.ok() && status != win32::kFileNotFound) {
      return Note("Couldn't delete file %ws %d", path, status);
    }
  }
  if (!listing->end.ok()) Note("Couldn't find next file :%d", listing->end);
}

Status FileOperations::deleteFile(TextView file) const {
  Status status = files::RemoveFile(file);
  if (status.ok()) {
    Note("File '%ws' Deleted Successfully\n", file);
  } else {
    Note("Deleting File '%ws' Failed\n", file);
  }
  return status;
}

Status FileOperations::ShellDeleteFolder(TextView folder, bool permanent) const {
  return files::RemoveTree(folder, permanent ? files::Removal::Permanent : files::Removal::Recycle);
}

Status FileOperations::DeleteShare(TextView server, TextView share) const {
  Note("Deleting Share");
  Status status = shares::Remove(server, share);
  Note("Delete Share Operation finished");
  return status;
}

bool FileOperations::FindFolder(TextView path) const {
  const Result<files::Entry> entry = files::Describe(path);
  if (entry) return true;
  Note("Search operation for folder %ws failed with Error Code %x", path, entry.error());
  if (!MeansAbsent(entry.error())) report_(entry.error());
  return false;
}

}  // namespace vekt
