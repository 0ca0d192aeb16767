/*
 * Carries out Windows file operations on the host's file system. Locate turns each Windows path
 * into a real one, and the work is then done with POSIX calls whose errors become Win32 codes.
 * EntryAt joins what the host knows about an item with the record kept beside it for attributes,
 * creation time and reparse tag. Content is reached through OpenAt, which locks the file for as
 * long as its descriptor lives, so copying, removing and open File objects respect each other.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/simulated/disk.h"
#include "platform/simulated/location.h"

namespace vekt::files {
namespace {

using simulated::DiskError;
using simulated::Exists;
using simulated::InfoFileOf;
using simulated::LastDiskError;
using simulated::Locate;
using simulated::Location;
using simulated::Record;

constexpr uint32_t kJunctionTag = 0xA0000003;
constexpr uint32_t kSymbolicLinkTag = 0xA000000C;

// Owns one descriptor and closes it once: a move leaves -1 behind. A failed open also leaves a
// negative number, which the caller must check before use.
class Descriptor {
 public:
  Descriptor(const std::string& path, int flags) : number_(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
  Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
  ~Descriptor() {
    if (number_ >= 0) close(number_);
  }

  int get() const { return number_; }

 private:
  int number_;
};

// Ticks are 100 nanoseconds long and the rest is dropped: 250 ns adds 2 ticks.
FileTime ToFileTime(const timespec& time) {
  constexpr int64_t kNanosecondsPerTick = 100;
  return {FileTime::FromUnixSeconds(time.tv_sec).ticks + time.tv_nsec / kNanosecondsPerTick};
}

// Describes a link itself, not its target, so lstat is used for size and times.
Result<Entry> EntryAt(const std::string& realPath) {
  struct stat status{};
  if (lstat(realPath.c_str(), &status) != 0) return Fail(LastDiskError());
  const Record info = Record::Load(InfoFileOf(realPath));
  const bool isLink = S_ISLNK(status.st_mode);
  // A link that leads nowhere counts as a junction.
  struct stat target = status;
  // For a link, stat replaces target with what it leads to; for anything else target is still the
  // copy of status.
  const bool isFolder = (isLink && stat(realPath.c_str(), &target) != 0) || S_ISDIR(target.st_mode);

  Entry entry{.name = NameOf(FromUtf8(realPath)),
              .attributes = static_cast<uint32_t>(info.GetNumber(u"attributes").value_or(isFolder ? 0 : kArchive)),
              .size = S_ISREG(status.st_mode) ? static_cast<uint64_t>(status.st_size) : 0,
              .accessed = ToFileTime(status.st_atim),
              .written = ToFileTime(status.st_mtim)};
  // Without a recorded creation time, the last write stands in for it.
  entry.created = {info.GetNumber(u"created").value_or(entry.written.ticks)};
  // The folder and reparse bits are added from the disk's state, whatever attributes the record
  // holds.
  if (isFolder) entry.attributes |= kFolder;
  if (isLink) {
    entry.attributes |= kReparsePoint;
    entry.reparseTag =
        static_cast<uint32_t>(info.GetNumber(u"reparseTag").value_or(isFolder ? kJunctionTag : kSymbolicLinkTag));
  }
  return entry;
}

// False for a missing item, which lets OpenAt create new files.
bool IsReadOnly(const std::string& realPath) {
  const Result<Entry> entry = EntryAt(realPath);
  return entry && (entry->attributes & kReadOnly) != 0;
}

/// Windows' sharing rules are played by whole-file locks, which also hold between the threads of one process.
Result<Descriptor> OpenAt(const std::string& realPath, File::Mode mode) {
  const bool reads = mode == File::Mode::Read;
  if (simulated::IsFolder(realPath) || (!reads && IsReadOnly(realPath))) return Fail(win32::kAccessDenied);
  // Both writing modes create a missing file and append to it; Overwrite differs only in the
  // truncation below.
  Descriptor file(realPath, reads ? O_RDONLY : O_WRONLY | O_CREAT | O_APPEND);
  // Readers share the lock and a writer needs it alone. LOCK_NB makes a conflict fail at once with
  // EWOULDBLOCK, which becomes a sharing violation.
  if (file.get() < 0 || flock(file.get(), (reads ? LOCK_SH : LOCK_EX) | LOCK_NB) != 0) return Fail(LastDiskError());
  // Emptied only once the lock is held; O_TRUNC in the open would wipe a file that someone else is
  // using.
  if (mode == File::Mode::Overwrite && ftruncate(file.get(), 0) != 0) return Fail(LastDiskError());
  return file;
}

// May return fewer bytes than the limit; an empty result from a nonzero limit means the end of the
// file.
Result<Bytes> ReadFrom(const Descriptor& file, uint32_t limit) {
  Bytes bytes(limit);
  const ssize_t count = read(file.get(), bytes.data(), limit);
  if (count < 0) return Fail(LastDiskError());
  bytes.resize(static_cast<size_t>(count));
  return bytes;
}

Status WriteTo(const Descriptor& file, ByteView bytes) {
  while (!bytes.empty()) {
    const ssize_t count = write(file.get(), bytes.data(), bytes.size());
    if (count < 0) return LastDiskError();
    // One write may take only part of the bytes, so the loop goes on with the rest.
    bytes = bytes.subspan(static_cast<size_t>(count));
  }
  return {};
}

Status CopyContent(const Descriptor& from, const Descriptor& to) {
  constexpr uint32_t kChunkSize = 64 * 1024;
  for (;;) {
    const Result<Bytes> chunk = ReadFrom(from, kChunkSize);
    if (!chunk) return chunk.error();
    if (chunk->empty()) break;
    if (Status status = WriteTo(to, *chunk); !status.ok()) return status;
  }
  struct stat status{};
  if (fstat(from.get(), &status) != 0) return LastDiskError();
  // Set after the content, since each write would move the time again. The copy gets the source's
  // write time, and its access time is left alone.
  const timespec times[] = {{.tv_nsec = UTIME_OMIT}, status.st_mtim};
  return futimens(to.get(), times) == 0 ? Status() : LastDiskError();
}

// A copy has the archive bit set even if the source lacks it. When both sides have no record, both
// values are kArchive and no record is made.
Status CopyAttributes(const std::string& from, const std::string& to) {
  Record info = Record::Load(InfoFileOf(to));
  const int64_t attributes = Record::Load(InfoFileOf(from)).GetNumber(u"attributes").value_or(kArchive) | kArchive;
  if (attributes == info.GetNumber(u"attributes").value_or(kArchive)) return {};
  info.Set(u"attributes", ToDecimal(attributes));
  return info.Save(InfoFileOf(to));
}

/// Removes a file, a link or an empty folder, and its record with it.
Status Erase(const std::string& realPath) {
  if (remove(realPath.c_str()) != 0) return LastDiskError();
  // The record goes last, so a failed removal keeps it. Left behind, it would pass its settings to
  // a new item of the same name. Many items have no record, so the result is ignored.
  unlink(InfoFileOf(realPath).c_str());
  return {};
}

Status MoveToRecycleBin(const Location& location) {
  const std::string bin = location.machine.PathOf("recycled");
  // Each item gets a numbered folder of its own, so items with equal names do not collide: with
  // "0" and "1" present, the next goes into "2".
  const std::string slot = bin + "/" + std::to_string(simulated::NamesIn(bin).value_or(Texts()).size());
  std::error_code error;
  std::filesystem::create_directories(slot, error);
  // If the slot could not be made, this rename fails too, so checking the error once is enough.
  std::filesystem::rename(location.realPath, slot + "/" + ToUtf8(NameOf(FromUtf8(location.realPath))), error);
  return error ? DiskError(error.value()) : Status();
}

}  // namespace

Result<Listing> List(TextView folder, bool (*isLast)(const Entry&)) {
  const Result<Location> location = Locate(folder, "files.list");
  if (!location) return Fail(location.error());
  const Result<Texts> names = simulated::NamesIn(location->realPath);
  // Listing a missing folder is reported as a missing path, not a missing file.
  if (!names) return Fail(names.error() == win32::kFileNotFound ? win32::kPathNotFound : names.error());

  Listing listing;
  for (const Text& name : *names) {
    Result<Entry> entry = EntryAt(location->realPath + "/" + ToUtf8(name));
    // An item that cannot be read, such as one that vanished since the names were taken, is left
    // out and the listing goes on.
    if (!entry) continue;
    listing.entries.push_back(*std::move(entry));
    // The entry that satisfies isLast is included, and the end of the listing is then not
    // attempted.
    if (isLast != nullptr && isLast(listing.entries.back())) return listing;
  }
  // A failure at the end is handed over along with the entries already found.
  listing.end = location->Attempt("files.listEnd");
  return listing;
}

Result<Entry> Describe(TextView path) {
  const Result<Location> location = Locate(path, "files.describe");
  if (!location) return Fail(location.error());
  Result<Entry> entry = EntryAt(location->realPath);
  // The name is spelled as the caller gave it, not as it is on disk.
  if (entry) entry->name = NameOf(path);
  return entry;
}

Result<ItemId> Identify(TextView path) {
  const Result<Location> location = Locate(path, "files.identify");
  if (!location) return Fail(location.error());
  struct stat status{};
  // Follows links, so a link and its target have the same identity.
  if (stat(location->realPath.c_str(), &status) != 0) return Fail(LastDiskError());
  return ItemId{.volume = status.st_dev, .index = status.st_ino};
}

Status MakeFolder(TextView path) {
  const Result<Location> location = Locate(path, "files.makeFolder");
  if (!location) return location.error();
  return mkdir(location->realPath.c_str(), 0777) == 0 ? Status() : LastDiskError();
}

// The source is opened and locked before the target is touched, so an unreadable source cannot
// create or empty a target. Copying a file onto itself fails with a sharing violation, because the
// writer's lock meets the reader's before the truncation.
Status Copy(TextView from, TextView to, IfExists ifExists) {
  const Result<Location> source = Locate(from, "files.copy");
  if (!source) return source.error();
  const Result<Descriptor> input = OpenAt(source->realPath, File::Mode::Read);
  if (!input) return input.error();

  const Result<Location> target = Locate(to, "files.copy");
  if (!target) return target.error();
  if (ifExists == IfExists::Fail && Exists(target->realPath)) return win32::kFileExists;
  const Result<Descriptor> output = OpenAt(target->realPath, File::Mode::Overwrite);
  if (!output) return output.error();

  const Status status = CopyContent(*input, *output);
  return status.ok() ? CopyAttributes(source->realPath, target->realPath) : status;
}

Status RemoveFile(TextView path) {
  const Result<Location> location = Locate(path, "files.removeFile");
  if (!location) return location.error();
  const Result<Entry> entry = EntryAt(location->realPath);
  if (!entry) return entry.error();
  // A link to a folder carries the folder bit too, so it has to go through RemoveFolder.
  if ((entry->attributes & (kFolder | kReadOnly)) != 0) return win32::kAccessDenied;
  // Links are erased unopened, because opening one would lock its target.
  if (entry->reparseTag != 0) return Erase(location->realPath);
  // Opened only to see whether anyone else holds the file; Append is used because it leaves the
  // content alone. The lock lasts until the erase is done.
  const Result<Descriptor> unshared = OpenAt(location->realPath, File::Mode::Append);
  return unshared ? Erase(location->realPath) : unshared.error();
}

Status RemoveFolder(TextView path) {
  const Result<Location> location = Locate(path, "files.removeFolder");
  if (!location) return location.error();
  const Result<Entry> entry = EntryAt(location->realPath);
  if (!entry) return entry.error();
  if (!entry->IsFolder()) return DiskError(ENOTDIR);
  if (location->isRoot || (entry->attributes & kReadOnly) != 0) return win32::kAccessDenied;
  // A folder that still has contents makes this fail with the directory-not-empty code.
  return Erase(location->realPath);
}

Status RemoveTree(TextView path, Removal removal) {
  const Result<Location> location = Locate(path, "files.removeTree");
  if (!location) return location.error();
  if (!Exists(location->realPath)) return win32::kFileNotFound;
  if (location->isRoot) return win32::kAccessDenied;

  Status status;
  // Remote items do not go to the recycle bin, so for them Recycle deletes outright.
  if (removal == Removal::Recycle && !location->isRemote) {
    status = MoveToRecycleBin(*location);
  } else {
    std::error_code error;
    // Links inside the tree are removed themselves; their targets are not followed.
    std::filesystem::remove_all(location->realPath, error);
    if (error) status = DiskError(error.value());
  }
  if (status.ok()) unlink(InfoFileOf(location->realPath).c_str());
  return status;
}

// Keeps the location beside the descriptor so that later operations can be made to fail by name as
// well.
struct File::State {
  Location location;
  Descriptor descriptor;

  Status SetLock(std::string_view operation, short type, uint64_t offset, uint64_t length) const {
    if (Status status = location.Attempt(operation); !status.ok()) return status;
    const struct flock range{.l_type = type,
                             .l_whence = SEEK_SET,
                             .l_start = static_cast<off_t>(offset),
                             .l_len = static_cast<off_t>(length)};
    // These locks belong to the open file and not to the process, so two File objects in one
    // process can conflict. The call does not wait, and a failure is reported as a lock violation.
    return fcntl(descriptor.get(), F_OFD_SETLK, &range) == 0 ? kOk : win32::kLockViolation;
  }
};

Result<File> File::Open(TextView path, Mode mode) {
  Result<Location> location = Locate(path, "files.open");
  if (!location) return Fail(location.error());
  Result<Descriptor> descriptor = OpenAt(location->realPath, mode);
  if (!descriptor) return Fail(descriptor.error());
  return File(std::make_unique<State>(*std::move(location), *std::move(descriptor)));
}

File::File(std::unique_ptr<State> state) : state_(std::move(state)) {}
File::File(File&&) noexcept = default;
File& File::operator=(File&&) noexcept = default;
// Defined here, where State is complete, because unique_ptr needs the full type to delete it.
// Closing the descriptor also gives up its locks.
File::~File() = default;

// Successive calls go on from where the last one stopped.
Result<Bytes> File::Read(uint32_t limit) {
  if (Status status = state_->location.Attempt("files.read"); !status.ok()) return Fail(status);
  return ReadFrom(state_->descriptor, limit);
}

Status File::Write(ByteView bytes) {
  const Status status = state_->location.Attempt("files.write");
  return status.ok() ? WriteTo(state_->descriptor, bytes) : status;
}

Status File::Lock(uint64_t offset, uint64_t length) { return state_->SetLock("files.lock", F_WRLCK, offset, length); }

Status File::Unlock(uint64_t offset, uint64_t length) {
  return state_->SetLock("files.unlock", F_UNLCK, offset, length);
}

}  // namespace vekt::files
