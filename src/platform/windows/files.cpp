#include "platform/files.h"

#include <algorithm>

#include "platform/windows/paths.h"
#include "platform/windows/win32.h"
// After <windows.h>.
#include <shellapi.h>

namespace vekt::files {
namespace {

using FindHandle = Owned<HANDLE, FindClose>;

uint64_t FromHalves(DWORD high, DWORD low) { return uint64_t{high} << 32 | low; }
DWORD High(uint64_t number) { return static_cast<DWORD>(number >> 32); }
DWORD Low(uint64_t number) { return static_cast<DWORD>(number); }

FileTime ToFileTime(FILETIME time) {
  return {static_cast<int64_t>(FromHalves(time.dwHighDateTime, time.dwLowDateTime))};
}

/// From WIN32_FIND_DATAW or WIN32_FILE_ATTRIBUTE_DATA.
template <class Data>
Entry ToEntry(TextView name, const Data& data, DWORD reparseTag) {
  return {.name = Text(name),
          .attributes = data.dwFileAttributes,
          .reparseTag = (data.dwFileAttributes & kReparsePoint) != 0 ? reparseTag : 0,
          .size = FromHalves(data.nFileSizeHigh, data.nFileSizeLow),
          .created = ToFileTime(data.ftCreationTime),
          .accessed = ToFileTime(data.ftLastAccessTime),
          .written = ToFileTime(data.ftLastWriteTime)};
}

FindHandle FindFirst(const Text& pattern, WIN32_FIND_DATAW& data) {
  return FindHandle(FindFirstFileExW(Wide(pattern), FindExInfoBasic, &data, FindExSearchNameMatch, nullptr,
                                     FIND_FIRST_EX_LARGE_FETCH));
}

/// Opens a file or folder to ask about it, and stands in nobody's way.
UniqueHandle OpenToAsk(const Text& systemPath, DWORD flags) {
  return UniqueHandle(CreateFileW(Wide(systemPath), FILE_READ_ATTRIBUTES,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                  FILE_FLAG_BACKUP_SEMANTICS | flags, nullptr));
}

Status StatusOfCall(BOOL succeeded) { return succeeded ? Status() : LastError(); }

}  // namespace

Result<Listing> List(TextView folder, bool (*isLast)(const Entry&)) {
  const Result<Text> path = SystemPath(folder);
  if (!path) return Fail(path.error());
  const Text pattern = PathIn(*path, u"*");
  Listing listing;
  WIN32_FIND_DATAW data;
  const FindHandle search = FindFirst(pattern, data);
  if (!search) {
    const Status status = LastError();
    // An empty root has not even "." to find.
    const bool isEmptyRoot = status == win32::kFileNotFound && Describe(folder).value_or(Entry()).IsFolder();
    return isEmptyRoot ? Result<Listing>(listing) : Fail(status);
  }
  do {
    const Text name = FromWide(data.cFileName);
    if (name == u"." || name == u"..") continue;
    listing.entries.push_back(ToEntry(name, data, data.dwReserved0));
    if (isLast != nullptr && isLast(listing.entries.back())) return listing;
  } while (FindNextFileW(search.get(), &data));
  if (GetLastError() != ERROR_NO_MORE_FILES) listing.end = LastError();
  return listing;
}

Result<Entry> Describe(TextView path) {
  const Result<Text> systemPath = SystemPath(path);
  if (!systemPath) return Fail(systemPath.error());
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExW(Wide(*systemPath), GetFileExInfoStandard, &data)) return Fail(LastError());

  FILE_ATTRIBUTE_TAG_INFO tag{};
  if ((data.dwFileAttributes & kReparsePoint) != 0) {
    const UniqueHandle item = OpenToAsk(*systemPath, FILE_FLAG_OPEN_REPARSE_POINT);
    if (!item || !GetFileInformationByHandleEx(item.get(), FileAttributeTagInfo, &tag, sizeof tag)) {
      return Fail(LastError());
    }
  }
  return ToEntry(NameOf(path), data, tag.ReparseTag);
}

Result<ItemId> Identify(TextView path) {
  const Result<Text> systemPath = SystemPath(path);
  if (!systemPath) return Fail(systemPath.error());
  const UniqueHandle item = OpenToAsk(*systemPath, 0);
  BY_HANDLE_FILE_INFORMATION info;
  if (!item || !GetFileInformationByHandle(item.get(), &info)) return Fail(LastError());
  const uint64_t index = FromHalves(info.nFileIndexHigh, info.nFileIndexLow);
  if (index == 0 || index == UINT64_MAX) return Fail(win32::kNotSupported);
  return ItemId{.volume = info.dwVolumeSerialNumber, .index = index, .created = ToFileTime(info.ftCreationTime)};
}

Status MakeFolder(TextView path) {
  const Result<Text> systemPath = SystemPath(path);
  return systemPath ? StatusOfCall(CreateDirectoryW(Wide(*systemPath), nullptr)) : systemPath.error();
}

Status Copy(TextView from, TextView to, IfExists ifExists) {
  const Result<Text> source = SystemPath(from);
  if (!source) return source.error();
  const Result<Text> target = SystemPath(to);
  if (!target) return target.error();
  return StatusOfCall(CopyFileW(Wide(*source), Wide(*target), ifExists == IfExists::Fail));
}

Status RemoveFile(TextView path) {
  const Result<Text> systemPath = SystemPath(path);
  return systemPath ? StatusOfCall(DeleteFileW(Wide(*systemPath))) : systemPath.error();
}

Status RemoveFolder(TextView path) {
  const Result<Text> systemPath = SystemPath(path);
  return systemPath ? StatusOfCall(RemoveDirectoryW(Wide(*systemPath))) : systemPath.error();
}

Status RemoveTree(TextView path, Removal removal) {
  if (const Result<Text> checked = SystemPath(path); !checked) return checked.error();
  // The shell takes a list of full paths without the long-path prefix, ended by an empty one.
  const Result<Text> full = FullPath(path);
  if (!full) return full.error();
  const Text list = *full + u'\0';
  const int undo = removal == Removal::Recycle ? FOF_ALLOWUNDO : 0;
  SHFILEOPSTRUCTW operation{
      .wFunc = FO_DELETE,
      .pFrom = Wide(list),
      .fFlags = static_cast<FILEOP_FLAGS>(FOF_SILENT | FOF_NOCONFIRMATION | FOF_NOERRORUI | undo)};
  const auto result = static_cast<Code>(SHFileOperationW(&operation));
  return result == kOk && operation.fAnyOperationsAborted ? Code{ERROR_CANCELLED} : result;
}

struct File::State {
  UniqueHandle handle;
};

Result<File> File::Open(TextView path, Mode mode) {
  const Result<Text> systemPath = SystemPath(path);
  if (!systemPath) return Fail(systemPath.error());
  const bool reads = mode == Mode::Read;
  // CREATE_ALWAYS would refuse a hidden file, and reset the attributes of any other.
  UniqueHandle handle(CreateFileW(Wide(*systemPath), reads ? GENERIC_READ : FILE_GENERIC_WRITE,
                                  mode == Mode::Append ? 0 : FILE_SHARE_READ, nullptr,
                                  reads ? OPEN_EXISTING : OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!handle) return Fail(LastError());
  if (mode == Mode::Append && !SetFilePointerEx(handle.get(), {}, nullptr, FILE_END)) return Fail(LastError());
  if (mode == Mode::Overwrite && !SetEndOfFile(handle.get())) return Fail(LastError());
  return File(std::make_unique<State>(std::move(handle)));
}

File::File(std::unique_ptr<State> state) : state_(std::move(state)) {}
File::File(File&&) noexcept = default;
File& File::operator=(File&&) noexcept = default;
File::~File() = default;

Result<Bytes> File::Read(uint32_t limit) {
  Bytes bytes(limit);
  DWORD count = 0;
  if (!ReadFile(state_->handle.get(), bytes.data(), limit, &count, nullptr)) return Fail(LastError());
  bytes.resize(count);
  return bytes;
}

Status File::Write(ByteView bytes) {
  // A redirector can refuse a very large write.
  constexpr size_t kLargestWrite = 16 * 1024 * 1024;
  while (!bytes.empty()) {
    DWORD count = 0;
    const auto size = static_cast<DWORD>(std::min(bytes.size(), kLargestWrite));
    if (!WriteFile(state_->handle.get(), bytes.data(), size, &count, nullptr) || count == 0) return LastError();
    bytes = bytes.subspan(count);
  }
  return {};
}

Status File::Lock(uint64_t offset, uint64_t length) {
  return StatusOfCall(LockFile(state_->handle.get(), Low(offset), High(offset), Low(length), High(length)));
}

Status File::Unlock(uint64_t offset, uint64_t length) {
  return StatusOfCall(UnlockFile(state_->handle.get(), Low(offset), High(offset), Low(length), High(length)));
}

}  // namespace vekt::files
