// What both sides of the files facility promise.
#include "platform/files.h"

#include <algorithm>

#include "base/sddl.h"
#include "platform/file_security.h"
#include "platform/system.h"
#include "unit/scratch_folder.h"

namespace vekt::files {
namespace {

// GoogleTest builds a new fixture for each test, so each one starts with an empty folder of its
// own, which goes when the fixture is destroyed.
class FilesTest : public testing::Test {
 protected:
  ScratchFolder scratch;
};

TEST_F(FilesTest, ListsWithKindsSizesAndTimesAndIgnoresCase) {
  PutFile(scratch / u"Top\\Sub\\inner");
  // TOP must land in the existing Top. If case mattered, the file would go to a second folder and
  // the listing below would hold one entry instead of two.
  PutFile(scratch / u"TOP\\é.txt", u"12345");

  const Result<Listing> listing = List(scratch / u"top\\");
  ASSERT_EQ(listing.value().entries.size(), 2U);
  // How the listing ended is kept apart from the entries, so it needs a check of its own.
  EXPECT_TRUE(listing->end.ok());
  // The loop tells the entries apart by kind and so doesn't depend on their order.
  for (const Entry& entry : listing->entries) {
    EXPECT_EQ(entry.name, entry.IsFolder() ? u"Sub" : u"é.txt");
    EXPECT_EQ(entry.size, entry.IsFolder() ? 0U : 5U);
    EXPECT_FALSE(entry.IsLink() || entry.IsHidden());
    EXPECT_LT(std::abs(Now().ticks - entry.written.ticks), FileTime::kTicksPerMinute);
  }
  // A callback that returns true ends the listing at that entry, hence one of the two.
  EXPECT_EQ(List(scratch / u"top", [](const Entry&) { return true; }).value().entries.size(), 1U);
  EXPECT_EQ(ContentOf(scratch / u"top\\sub\\..\\É.TXT"), "12345");
  EXPECT_EQ(Describe(scratch / u"Top\\Sub\\").value().name, u"Sub");
  // Identity belongs to the item, not to the spelling of its path: sub\.. leads back to Top.
  EXPECT_EQ(Identify(scratch / u"Top").value(), Identify(scratch / u"top\\sub\\..").value());
  EXPECT_NE(Identify(scratch / u"Top").value(), Identify(scratch / u"Top\\Sub").value());
}

TEST_F(FilesTest, AnswersWithWindowsCodes) {
  PutFile(scratch / u"full\\file");

  EXPECT_EQ(CodeOf(Describe(scratch / u"missing")), win32::kFileNotFound);
  // A missing last item and a missing folder above it have different codes.
  EXPECT_EQ(CodeOf(Describe(scratch / u"missing\\below")), win32::kPathNotFound);
  // Listing a missing folder answers path-not-found, where describing the same path answers
  // file-not-found.
  EXPECT_EQ(CodeOf(List(scratch / u"missing")), win32::kPathNotFound);
  EXPECT_EQ(CodeOf(ReadAll(scratch / u"full")), win32::kAccessDenied);
  EXPECT_EQ(MakeFolder(scratch / u"FULL").code(), win32::kAlreadyExists);
  EXPECT_EQ(MakeFolder(scratch / u"missing\\below").code(), win32::kPathNotFound);
  EXPECT_EQ(WriteAll(scratch / u"missing\\below", {}).code(), win32::kPathNotFound);
  EXPECT_EQ(RemoveFolder(scratch / u"full").code(), win32::kDirectoryNotEmpty);
  EXPECT_EQ(RemoveFolder(scratch / u"missing").code(), win32::kFileNotFound);
  EXPECT_EQ(RemoveFile(scratch / u"full").code(), win32::kAccessDenied);
  EXPECT_EQ(RemoveFile(scratch / u"missing").code(), win32::kFileNotFound);
}

TEST_F(FilesTest, AppendsOverwritesAndCopies) {
  PutFile(scratch / u"a", u"a long first text");
  // The shorter text goes to the same file under another case and must replace it whole, with no
  // tail of the first text left.
  PutFile(scratch / u"A", u"one");
  // The File is a temporary, closed at the end of this statement. While it was open, the read
  // below would fail with a sharing violation.
  EXPECT_TRUE(File::Open(scratch / u"a", File::Mode::Append).value().Write(ToUtf8Bytes(u" two")).ok());
  EXPECT_EQ(ContentOf(scratch / u"a"), "one two");

  const Text large(200'000, u'x');
  PutFile(scratch / u"b", large);
  EXPECT_EQ(Copy(scratch / u"b", scratch / u"a", IfExists::Fail).code(), win32::kFileExists);
  EXPECT_TRUE(Copy(scratch / u"b", scratch / u"c", IfExists::Fail).ok());
  // The target shrinks from 200,000 bytes to 7, so an overwriting copy has to cut off the rest.
  EXPECT_TRUE(Copy(scratch / u"a", scratch / u"b", IfExists::Overwrite).ok());
  // Both paths name one file. The copy must be refused before the target is emptied, or the
  // content checked next would be lost.
  EXPECT_EQ(Copy(scratch / u"a", scratch / u"A", IfExists::Overwrite).code(), win32::kSharingViolation);
  EXPECT_EQ(ContentOf(scratch / u"a"), "one two");
  EXPECT_EQ(ContentOf(scratch / u"b"), "one two");
  // Compared inside EXPECT_TRUE so that a failure doesn't print 200,000 characters.
  EXPECT_TRUE(ContentOf(scratch / u"c") == ToUtf8(large));
}

TEST_F(FilesTest, OnlyReadersShareAFile) {
  const Text path = scratch / u"file";
  PutFile(path, u"kept");
  {
    // The handle stays open to the end of the block; a second reader gets in, but writing and
    // removing are refused.
    const Result<File> reader = File::Open(path, File::Mode::Read);
    EXPECT_EQ(ContentOf(path), "kept");
    EXPECT_EQ(WriteAll(path, {}).code(), win32::kSharingViolation);
    EXPECT_EQ(RemoveFile(path).code(), win32::kSharingViolation);
  }
  {
    Result<File> writer = File::Open(path, File::Mode::Append);
    // An appending handle shuts out readers as well.
    EXPECT_EQ(CodeOf(ReadAll(path)), win32::kSharingViolation);
    // The range reaches past the end of the four-byte file, which is allowed, and the lock doesn't
    // keep its own holder from appending.
    EXPECT_TRUE(writer.value().Lock(4, 100).ok());
    EXPECT_TRUE(writer->Write(ToUtf8Bytes(u"!")).ok());
    EXPECT_TRUE(writer->Unlock(4, 100).ok());
  }
  EXPECT_EQ(ContentOf(path), "kept!");
}

TEST_F(FilesTest, TakesPathsBeyond260Characters) {
  // Two names of 200 characters and a backslash make 401, well beyond 260, while each name stays
  // under the 255 that a single one may have.
  const Text name(200, u'n');
  const Text folder = scratch / Concat(name, u"\\", name);
  PutFile(PathIn(folder, u"file"), u"deep");
  EXPECT_EQ(TreeOf(folder), "file");
  EXPECT_EQ(ContentOf(PathIn(folder, u"file")), "deep");
  // The file has to go first, since RemoveFolder refuses a folder that isn't empty.
  EXPECT_TRUE(RemoveFile(PathIn(folder, u"file")).ok());
  EXPECT_TRUE(RemoveFolder(folder).ok());
}

// Wine keeps no more of a DACL than Linux's mode bits can hold.
TEST_F(FilesTest, TakesAndGivesSecurity) {
  const SecurityDescriptor open = ParseSddl(u"D:(A;OICI;FA;;;WD)").value();
  ASSERT_TRUE(MakeFolderWithDacl(scratch / u"folder", *open.dacl, DaclProtection::Protected).ok());
  EXPECT_TRUE(WriteSecurity(scratch / u"folder", open, kDaclPart, DaclProtection::Protected).ok());

  const SecurityDescriptor read = ReadSecurity(scratch / u"folder", kOwnerPart | kDaclPart).value();
  EXPECT_TRUE(read.owner);
  EXPECT_THAT(read.dacl.value(), testing::Contains(testing::Field(&Ace::trustee, well_known::Everyone())));
  EXPECT_EQ(CodeOf(ReadSecurity(scratch / u"missing", kDaclPart)), win32::kFileNotFound);
}

// What a new folder grants Everyone is what its DACL says, not what its parent would have handed down. Wine keeps no
// more of a DACL than the mode bits hold, so this is what it can show; the entries of other trustees, their inheritance
// and their order it cannot.
TEST_F(FilesTest, NewFolderGrantsEveryoneOnlyWhatItsDaclSays) {
  // This is the mask that FR stands for in SDDL: read data, extended attributes, attributes and
  // permissions, plus synchronize.
  constexpr AccessMask kRead = 0x120089;
  const struct {
    TextView name;
    TextView sddl;
    AccessMask everyone;
  } cases[] = {
      {u"administrators", u"D:(A;OICI;FA;;;BA)", 0},
      {u"none", u"D:", 0},
      {u"readers", u"D:(A;OICI;FA;;;BA)(A;OICI;FR;;;WD)", kRead},
  };
  for (const auto& [name, sddl, everyone] : cases) {
    const Text path = scratch / name;
    ASSERT_TRUE(MakeFolderWithDacl(path, *ParseSddl(sddl).value().dacl, DaclProtection::Protected).ok())
        << ToUtf8(name);
    const SecurityDescriptor read = ReadSecurity(path, kDaclPart).value();
    // Rights may be spread over several entries for Everyone, so they are gathered before the
    // comparison.
    AccessMask granted = 0;
    for (const Ace& ace : read.dacl.value()) {
      if (ace.IsAllow() && ace.trustee == well_known::Everyone()) granted |= ace.mask;
    }
    // Only the read bits are compared; what else the platform reports for Everyone doesn't count.
    // An empty DACL, as in the case "none", grants nothing, unlike an absent one.
    EXPECT_EQ(granted & kRead, everyone) << ToUtf8(name);
  }
}

// Wine keeps of a written DACL what the mode bits hold: whether others may write is one of them.
TEST_F(FilesTest, AWrittenDaclReplacesTheOldOne) {
  const Text folder = scratch / u"folder";
  ASSERT_TRUE(MakeFolder(folder).ok());
  // The closed case grants the owner full access, so that the test can still change the folder
  // afterwards and clean it up.
  const Sid owner = ReadSecurity(folder, kOwnerPart).value().owner.value();
  // On a folder, bit 0x2 is the right to add files.
  constexpr AccessMask kAddFile = 0x2;
  const auto everyoneMayWrite = [&] {
    const Acl dacl = ReadSecurity(folder, kDaclPart).value().dacl.value();
    return std::ranges::any_of(dacl, [](const Ace& ace) {
      return ace.IsAllow() && ace.trustee == well_known::Everyone() && (ace.mask & kAddFile) != 0;
    });
  };

  // Going from open to closed shows that the old grant is removed, and going back shows that a
  // closed folder can be opened again.
  for (const bool open : {true, false, true}) {
    SCOPED_TRACE(open);
    const Text trustee = open ? u"WD" : owner.ToString();
    const SecurityDescriptor written = ParseSddl(Concat(u"D:P(A;OICI;FA;;;", trustee, u")")).value();
    ASSERT_TRUE(WriteSecurity(folder, written, kDaclPart, DaclProtection::Protected).ok());
    EXPECT_EQ(everyoneMayWrite(), open);
  }
}

TEST_F(FilesTest, RemovesTheNamedTreeAndNeverAPattern) {
  PutFile(scratch / u"doomed\\sub\\file");
  PutFile(scratch / u"kept\\file");

  EXPECT_EQ(RemoveTree(u"", Removal::Permanent).code(), win32::kPathNotFound);
  // Each name would hit the kept folder if taken as a pattern or cut at its null character. The
  // explicit length 6 keeps the null and the x in the text.
  for (const Text& name : {Text(u"*"), Text(u"kep?"), Text(u"kept\0x", 6)}) {
    EXPECT_EQ(RemoveTree(scratch / name, Removal::Permanent).code(), win32::kInvalidName);
  }
  EXPECT_FALSE(RemoveTree(scratch / u"missing", Removal::Permanent).ok());
  EXPECT_TRUE(RemoveTree(scratch / u"doomed", Removal::Permanent).ok());
  // The empty name stands for the scratch folder itself, so this one line shows that the doomed
  // tree is gone and the kept one is whole.
  EXPECT_EQ(TreeOf(scratch / u""), "kept(file)");
}

}  // namespace
}  // namespace vekt::files
