#include "platform/file_security.h"

#include "unit/simulated/machines_test.h"

namespace vekt {
namespace {

class FileSecurityTest : public MachinesTest {
 protected:
  FileSecurityTest() { SeedSecurity("Data", u"D:P(A;OICI;FA;;;SY)"); }

  static void Write(TextView path, TextView sddl, DaclProtection protection = DaclProtection::Unchanged) {
    ASSERT_TRUE(files::WriteSecurity(Shared(path), ParseSddl(sddl).value(), kDaclPart, protection).ok());
  }
  static std::string Dacl(TextView path) { return SddlOf(Shared(path)); }
};

TEST_F(FileSecurityTest, InheritsAsTheEntrysFlagsSay) {
  PutFile(Shared(u"top\\file"));
  PutFile(Shared(u"top\\child\\grandchild\\file"));
  const struct {
    TextView written;
    std::string file, child, grandchild;
  } cases[] = {
      {u"D:(A;;FR;;;BU)", "", "", ""},
      {u"D:(D;OICIIO;FR;;;BU)", "(D;ID;FR;;;BU)", "(D;OICIID;FR;;;BU)", "(D;OICIID;FR;;;BU)"},
      {u"D:(A;CI;FR;;;BU)", "", "(A;CIID;FR;;;BU)", "(A;CIID;FR;;;BU)"},
      {u"D:(A;OI;FR;;;BU)", "(A;ID;FR;;;BU)", "(A;OIIOID;FR;;;BU)", "(A;OIIOID;FR;;;BU)"},
      {u"D:(A;OICINP;FR;;;BU)", "(A;ID;FR;;;BU)", "(A;ID;FR;;;BU)", ""},
      {u"D:(A;OINP;FR;;;BU)", "(A;ID;FR;;;BU)", "", ""},
      {u"D:(A;OICIIO;GA;;;CO)", "(A;ID;FA;;;BA)", "(A;ID;FA;;;BA)(A;OICIIOID;GA;;;CO)",
       "(A;ID;FA;;;BA)(A;OICIIOID;GA;;;CO)"},
  };
  for (const auto& [written, file, child, grandchild] : cases) {
    SCOPED_TRACE(ToUtf8(written));
    Write(u"top", written, DaclProtection::Protected);
    EXPECT_EQ(Dacl(u"top\\file"), "D:AI" + file);
    EXPECT_EQ(Dacl(u"top\\child"), "D:AI" + child);
    EXPECT_EQ(Dacl(u"top\\child\\grandchild"), "D:AI" + grandchild);
  }
}

TEST_F(FileSecurityTest, ProtectionDecidesWhatBecomesOfInheritedEntries) {
  PutFile(Shared(u"top\\file"));
  Write(u"top", u"D:P(A;;FR;;;BU)(A;ID;FA;;;BG)");
  EXPECT_EQ(Dacl(u"top"), "D:AI(A;;FR;;;BU)(A;OICIID;FA;;;SY)");
  Write(u"top", u"D:(A;;FR;;;BU)(A;OICIID;FA;;;SY)", DaclProtection::Protected);
  EXPECT_EQ(Dacl(u"top"), "D:PAI(A;;FR;;;BU)(A;OICI;FA;;;SY)");
  Write(u"top", u"D:(A;;FR;;;BU)");
  EXPECT_EQ(Dacl(u"top"), "D:PAI(A;;FR;;;BU)");
  Write(u"top", u"D:", DaclProtection::Unprotected);
  EXPECT_EQ(Dacl(u"top"), "D:AI(A;OICIID;FA;;;SY)");
  Write(u"top", u"D:NO_ACCESS_CONTROL", DaclProtection::Protected);
  EXPECT_TRUE(files::ReadSecurity(Shared(u"top"), kDaclPart).value().HasNullDacl());
}

TEST_F(FileSecurityTest, PropagationKeepsOwnEntriesAndStopsAtProtectionAndLinks) {
  for (const TextView file : {u"top\\own\\file", u"top\\shut\\file", u"outside\\file"}) PutFile(Shared(file));
  SeedSecurity("Data/top/own", u"O:BUD:(D;;FW;;;BG)(A;ID;FA;;;AU)");
  SeedSecurity("Data/top/shut", u"D:P(A;OICI;FA;;;BA)");
  std::filesystem::create_directory_symlink(OnServer("Data/outside"), OnServer("Data/top/link"));

  Write(u"top", u"D:(A;OI;FR;;;BU)");

  EXPECT_EQ(SddlOf(Shared(u"top\\own"), kOwnerPart | kDaclPart),
            "O:BUD:AI(D;;FW;;;BG)(A;OIIOID;FR;;;BU)(A;OICIID;FA;;;SY)");
  EXPECT_EQ(Dacl(u"top\\own\\file"), "D:AI(A;ID;FR;;;BU)(A;ID;FA;;;SY)");
  EXPECT_EQ(Dacl(u"top\\shut\\file"), "D:AI(A;ID;FA;;;BA)");
  EXPECT_EQ(Dacl(u"top\\link\\file"), "D:AI(A;ID;FA;;;SY)");
}

TEST_F(FileSecurityTest, ANewFolderInheritsUnlessProtectedAndHasNothingOfItsPredecessor) {
  const Acl given = *ParseSddl(u"D:(A;OICI;FR;;;BU)").value().dacl;
  ASSERT_TRUE(files::MakeFolderWithDacl(Shared(u"new"), given, DaclProtection::Protected).ok());
  ASSERT_TRUE(files::MakeFolderWithDacl(Shared(u"open"), given, DaclProtection::Unchanged).ok());
  EXPECT_EQ(Dacl(u"new"), "D:PAI(A;OICI;FR;;;BU)");
  EXPECT_EQ(Dacl(u"open"), "D:AI(A;OICI;FR;;;BU)(A;OICIID;FA;;;SY)");
  Write(u"", u"D:(A;OICI;FA;;;BA)", DaclProtection::Protected);
  EXPECT_EQ(Dacl(u"new"), "D:PAI(A;OICI;FR;;;BU)");
  EXPECT_EQ(Dacl(u"open"), "D:AI(A;OICI;FR;;;BU)(A;OICIID;FA;;;BA)");
  EXPECT_EQ(files::MakeFolderWithDacl(Shared(u"new"), {}, DaclProtection::Protected).code(), win32::kAlreadyExists);

  ASSERT_TRUE(files::RemoveFolder(Shared(u"new")).ok());
  EXPECT_EQ(CodeOf(files::ReadSecurity(Shared(u"new"), kDaclPart)), win32::kFileNotFound);
  ASSERT_TRUE(files::MakeFolder(Shared(u"new")).ok());
  EXPECT_EQ(Dacl(u"new"), "D:AI(A;OICIID;FA;;;BA)");
}

}  // namespace
}  // namespace vekt
