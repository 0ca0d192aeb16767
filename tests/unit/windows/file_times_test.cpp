// The times that Windows keeps of a file, as a listing and a description give them.
#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/windows/win32.h"
#include "unit/scratch_folder.h"

namespace vekt::files {
namespace {

FILETIME ToSystem(FileTime time) {
  const auto ticks = static_cast<uint64_t>(time.ticks);
  return {.dwLowDateTime = static_cast<DWORD>(ticks), .dwHighDateTime = static_cast<DWORD>(ticks >> 32)};
}

FileTime FromSystem(FILETIME time) {
  return {static_cast<int64_t>(uint64_t{time.dwHighDateTime} << 32 | time.dwLowDateTime)};
}

TEST(FileTimes, EachTimeComesFromItsOwnField) {
  const ScratchFolder scratch;
  const Text path = scratch / u"file";
  PutFile(path);
  // Around 2001 and 2011, each with a low half of zero, so that the halves cannot be taken for each other.
  const FileTime written{0x01C0'7385'0000'0000};
  const FileTime accessed{0x01CB'A9A4'0000'0000};
  {
    const UniqueHandle file(CreateFileW(Wide(path), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr));
    const FILETIME systemAccessed = ToSystem(accessed);
    const FILETIME systemWritten = ToSystem(written);
    ASSERT_TRUE(file && SetFileTime(file.get(), nullptr, &systemAccessed, &systemWritten));
  }
  WIN32_FILE_ATTRIBUTE_DATA kept;
  ASSERT_TRUE(GetFileAttributesExW(Wide(path), GetFileExInfoStandard, &kept));
  // Wine cannot set a creation time, and gives the last write's.
  const FileTime created = FromSystem(kept.ftCreationTime);

  const Entry described = Describe(path).value();
  const Entry listed = List(scratch / u"").value().entries.at(0);
  for (const Entry& entry : {described, listed}) {
    EXPECT_EQ(entry.written, written);
    EXPECT_EQ(entry.accessed, accessed);
    EXPECT_EQ(entry.created, created);
  }
}

}  // namespace
}  // namespace vekt::files
