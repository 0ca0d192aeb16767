#include "unit/core/recorded_file_operations.h"
#include "unit/simulated/machines_test.h"

namespace vekt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RemoteFileOperationsTest : public MachinesTest, protected RecordedFileOperations {
 protected:
  void Link(std::string_view link, std::string_view target) const {
    std::filesystem::create_directory_symlink(OnServer(target), OnServer(link));
  }
};

TEST_F(RemoteFileOperationsTest, ACopyCarriesOwnersOwnEntriesAndProtection) {
  PutFile(Shared(u"from\\shut\\file"));
  PutFile(Shared(u"elsewhere\\file"));
  SeedSecurity("Data/from", u"O:BUD:AI(A;;FR;;;BU)(A;OICIID;FA;;;AU)");
  SeedSecurity("Data/from/shut", u"D:P(A;OICI;FA;;;BA)");
  SeedSecurity("Data/from/shut/file", u"O:BGG:BUD:(D;;FW;;;BG)");
  SeedSecurity("Data/elsewhere", u"D:P(A;OICI;FA;;;SY)");

  EXPECT_TRUE(operations.copyFolder(Shared(u"from"), Shared(u"elsewhere\\to")));

  EXPECT_EQ(SddlOf(Shared(u"elsewhere\\to"), kOwnerPart | kDaclPart), "O:BUD:AI(A;;FR;;;BU)(A;OICIID;FA;;;SY)");
  EXPECT_EQ(SddlOf(Shared(u"elsewhere\\to\\shut")), "D:PAI(A;OICI;FA;;;BA)");
  EXPECT_EQ(SddlOf(Shared(u"elsewhere\\to\\shut\\file"), kDefaultSecurityParts),
            "O:BGG:BUD:AI(D;;FW;;;BG)(A;ID;FA;;;BA)");
}

TEST_F(RemoteFileOperationsTest, AListingThatBreaksOffFailsTheCopyButRefusedSecurityDoesNot) {
  PutFile(Shared(u"from\\file"));
  Script(kServer, "files.writeSecurity", win32::kAccessDenied);
  EXPECT_TRUE(operations.copyFolder(Shared(u"from"), Shared(u"to")));
  Script(kServer, "files.listEnd", 64);
  EXPECT_FALSE(operations.copyFolder(Shared(u"from"), Shared(u"to")));
  EXPECT_THAT(errors, ElementsAre(64));
}

TEST_F(RemoteFileOperationsTest, ACopyFollowsAJunctionButNotRoundALoop) {
  PutFile(Shared(u"from\\z"));
  PutFile(Shared(u"outside\\file"));
  Link("Data/from/link", "Data/outside");
  Link("Data/outside/back", "Data/from");
  EXPECT_FALSE(operations.copyFolder(Shared(u"from"), Shared(u"to")));
  EXPECT_EQ(TreeOf(Shared(u"to")), "link(file) z");
  EXPECT_THAT(errors, ElementsAre(1921));
}

TEST_F(RemoteFileOperationsTest, NoDeletionEntersALink) {
  for (const TextView file : {u"outside\\precious", u"tree\\file", u"shell\\file", u"dfs\\file"}) PutFile(Shared(file));
  for (const char* link : {"Data/tree/link", "Data/shell/link", "Data/dfs/link", "Data/link"}) {
    Link(link, "Data/outside");
  }
  Set(OnServer("Data/dfs/link:info"), u"reparseTag", ToDecimal(files::kDfsLinkTag));

  EXPECT_TRUE(operations.deleteFolder(Shared(u"tree")).ok());
  EXPECT_TRUE(operations.deleteFolder(Shared(u"link\\")).ok());
  EXPECT_TRUE(operations.ShellDeleteFolder(Shared(u"shell"), false).ok());
  EXPECT_EQ(operations.deleteFolder(Shared(u"dfs")).code(), win32::kDirectoryNotEmpty);
  EXPECT_EQ(TreeOf(Shared(u"")), "dfs(link@) outside(precious)");
}

TEST_F(RemoteFileOperationsTest, FindFolderReportsOnlyWhatIsNotPlainAbsence) {
  EXPECT_TRUE(operations.FindFolder(uR"(\\fs1\Data)"));
  for (const TextView path : {uR"(\\fs1\Data\a)", uR"(\\fs1\Data\a\b)", uR"(\\fs1\None\a)", uR"(\\fs2\Data\a)"}) {
    EXPECT_FALSE(operations.FindFolder(path));
  }
  EXPECT_THAT(errors, IsEmpty());

  Script(kServer, "files.describe", win32::kAccessDenied);
  EXPECT_FALSE(operations.FindFolder(uR"(\\fs1\Data)"));
  EXPECT_THAT(errors, ElementsAre(win32::kAccessDenied));
}

}  // namespace
}  // namespace vekt
