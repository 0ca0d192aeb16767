// On real files, in both builds. What needs links, security or scripted failures is in tests/unit/simulated.
#include "unit/core/recorded_file_operations.h"
#include "unit/scratch_folder.h"

namespace vekt {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// Gives each test a fresh source tree of two files and a subfolder with one more, and no
// destination.
class FileOperationsTest : public testing::Test, protected RecordedFileOperations {
 protected:
  FileOperationsTest() {
    for (const TextView file : {u"from\\a", u"from\\m\\inner", u"from\\z"}) PutFile(scratch / file, u"new");
  }

  // Must be declared before the two paths, which are built from it.
  ScratchFolder scratch;
  const Text from = scratch / u"from";
  const Text to = scratch / u"to";
};

TEST_F(FileOperationsTest, CopyMakesParentsAndMerges) {
  const Text deep = scratch / u"x\\y\\to";
  EXPECT_TRUE(operations.copyFolder(from, deep));
  // TreeOf lists names in one line, with a folder's contents in parentheses after its name.
  EXPECT_EQ(TreeOf(deep), "a m(inner) z");

  // Longer than the new content, so an overwrite that failed to cut the file would leave a tail
  // behind.
  PutFile(to + u"\\a", u"older and longer");
  PutFile(to + u"\\b");
  // This extent leaves out the subfolder m, while b, which only the destination has, stays.
  EXPECT_TRUE(operations.CopyDirectory(from, to, FileOperations::Extent::TopLevelFiles));
  EXPECT_EQ(TreeOf(to), "a b z");
  EXPECT_EQ(ContentOf(to + u"\\a"), "new");
  EXPECT_EQ(TreeOf(from), "a m(inner) z");
  EXPECT_THAT(errors, IsEmpty());
}

TEST_F(FileOperationsTest, ALockedFileIsSkippedByACopyAndStopsADeletion) {
  // The open handle is what locks the file, so it has to live until the end of the test.
  const Result<files::File> lock = files::File::Open(from + u"\\m\\inner", files::File::Mode::Append);
  EXPECT_TRUE(operations.copyFolder(from, to));
  EXPECT_EQ(TreeOf(to), "a m() z");
  EXPECT_THAT(log, Contains(StartsWith("Couldn't copy file. ")));

  // Deletion stops at the folder it can't empty: a is already gone, but z, which comes after m,
  // remains. The log gives the code in hexadecimal, so 145 appears as 91.
  EXPECT_EQ(operations.deleteFolder(from).code(), win32::kDirectoryNotEmpty);
  EXPECT_EQ(TreeOf(from), "m(inner) z");
  EXPECT_EQ(log.back(), "Directory '" + ToUtf8(from) + "' Deleting Failed :91");
  EXPECT_THAT(errors, IsEmpty());
}

TEST_F(FileOperationsTest, AFailedSubfolderFailsTheCopyOnceAndTheRestIsCopied) {
  // A folder where a file should go can't be overwritten. The copy of m stops there, so later is
  // not copied, but the outer folder goes on to z. The error is reported once, not again at each
  // level.
  PutFile(to + u"\\m\\inner\\in the way");
  PutFile(from + u"\\m\\later");
  EXPECT_FALSE(operations.copyFolder(from, to));
  EXPECT_EQ(TreeOf(to), "a m(inner(in the way)) z");
  EXPECT_THAT(errors, ElementsAre(win32::kAccessDenied));
  EXPECT_EQ(log.back(), "Directory '" + ToUtf8(from) + "' Copying Failed :1");
}

TEST_F(FileOperationsTest, AMissingOrEmptyPathCopiesAndDeletesNothing) {
  EXPECT_FALSE(operations.copyFolder(scratch / u"missing", to));
  EXPECT_FALSE(operations.copyFolder(u"", to));
  EXPECT_FALSE(operations.copyFolder(from, u""));
  EXPECT_THAT(errors, ElementsAre(win32::kPathNotFound, win32::kPathNotFound, win32::kPathNotFound));
  EXPECT_EQ(TreeOf(to), "");

  // A missing folder counts as deleted, but an empty path is an error.
  EXPECT_TRUE(operations.deleteFolder(scratch / u"missing").ok());
  EXPECT_EQ(operations.deleteFolder(u"").code(), win32::kPathNotFound);
  EXPECT_TRUE(operations.deleteFolder(from).ok());
  EXPECT_EQ(TreeOf(scratch / u""), "to()");
}

TEST_F(FileOperationsTest, ADestinationInsideTheSourceIsNotCopiedIntoItself) {
  EXPECT_TRUE(operations.copyFolder(from, from + u"\\m\\old"));
  // The copy of m holds inner but not old. If the copy also took in its own output, it would go
  // ever deeper.
  EXPECT_EQ(TreeOf(from), "a m(inner old(a m(inner) z)) z");
}

TEST_F(FileOperationsTest, CopiesAndDeletesOneFile) {
  const Text copy = to + u"\\below\\copy";
  EXPECT_TRUE(operations.copyFile(from + u"\\a", copy, true).ok());
  // With true as the last argument an existing file makes the copy fail; with false it is
  // overwritten.
  EXPECT_EQ(operations.copyFile(from + u"\\a", copy, true).code(), win32::kFileExists);
  EXPECT_TRUE(operations.copyFile(from + u"\\a", copy, false).ok());
  EXPECT_TRUE(operations.deleteFile(copy).ok());
  EXPECT_EQ(operations.deleteFile(copy).code(), win32::kFileNotFound);
}

}  // namespace
}  // namespace vekt
