#include "unit/simulated/machines_test.h"

#include <thread>

#include "platform/clock.h"
#include "platform/impersonation.h"
#include "platform/shares.h"
#include "platform/simulated/machine.h"
#include "platform/terminal_services.h"

namespace vekt {
namespace {

TEST_F(MachinesTest, FindsAHostByItsNameOrFirstLabel) {
  Set("fs1.corp.test/settings", u"clock", u"1709622489");
  for (const TextView host : {u"FS1", u"fs1.CORP.test", uR"(\\fs1)"}) {
    EXPECT_EQ(RemoteTimeOfDay(host).value(), (CivilTime{2024, 3, 5, 7, 8, 9}));
  }
  for (const TextView host : {u"fs", u"fs1.other.test", u"..", u"fs1.corp.test/drives"}) {
    EXPECT_EQ(CodeOf(RemoteTimeOfDay(host)), win32::kBadNetPath) << ToUtf8(host);
  }
}

TEST_F(MachinesTest, PathsGoThroughSharesAndCannotLeaveThem) {
  PutFile(Shared(u"file"), u"shared");
  PutFile(uR"(\\fs1\c$\outside)", u"outside");
  PutFile(uR"(C:\..\..\..\local)", u"local");

  EXPECT_EQ(ContentOf(uR"(\\FS1.corp.test\C$\data\FILE)"), "shared");
  EXPECT_EQ(ContentOf(uR"(\\?\UNC\fs1\Data\file)"), "shared");
  EXPECT_EQ(ContentOf(Shared(uR"(..\..\file)")), "shared");
  EXPECT_EQ(ContentOf(Shared(u"../outside")), "error 2");
  EXPECT_EQ(ContentOf(Shared(u"file:info")), "error 123");
  EXPECT_EQ(ContentOf(uR"(\\fs1\..\failures)"), "error 67");
  EXPECT_EQ(ContentOf(uR"(\\fs2\Data\file)"), "error 53");
  EXPECT_EQ(ContentOf(uR"(D:\file)"), "error 3");
  EXPECT_TRUE(std::filesystem::exists(machines.root() / "localhost/drives/C/local"));

  const Text relative = std::filesystem::relative(OnServer("outside")).u16string();
  EXPECT_EQ(ContentOf(ReplaceAll(relative, u"/", u"\\")), "outside");
}

TEST_F(MachinesTest, AScriptedFailureHitsOnlyItsOperationAndSubject) {
  PutFile(Shared(u"secret\\file"));
  Script(kServer, "files.list", win32::kAccessDenied, R"(c:\data\SECRET)");
  EXPECT_EQ(TreeOf(Shared(u"")), "secret(error 5)");
  EXPECT_EQ(ContentOf(Shared(u"secret\\file")), "content");

  Script(kServer, "*", win32::kRpcServerUnavailable);
  EXPECT_EQ(CodeOf(RemoteTimeOfDay(u"fs1")), win32::kRpcServerUnavailable);
}

TEST_F(MachinesTest, ImpersonationNestsAndStaysOnItsThread) {
  const auto ask = [] { EXPECT_TRUE(RemoteTimeOfDay(u"fs1")); };
  {
    auto outer = ImpersonationScope::Begin(u"ann", u"CORP", u"secret");
    std::thread(ask).join();
    {
      const ImpersonationScope moved = ImpersonationScope::Begin(u"bob@corp.test", u"", u"secret").value();
      ask();
    }
    Script("localhost", "impersonation.logon", win32::kLogonFailure, "CORP\\eve");
    const auto refused = ImpersonationScope::Begin(u"eve", u"CORP", u"secret");
    EXPECT_TRUE(!refused && refused.error().duringLogon && refused.error().status == win32::kLogonFailure);
    ask();
    EXPECT_TRUE(outer.value().Revert().ok());
  }
  ask();
  EXPECT_EQ(simulated::ReadLines(machines.root() / kServer / "journal"),
            (Texts{u"clock.read\t\t", u"clock.read\tbob@corp.test\t", u"clock.read\tCORP\\ann\t", u"clock.read\t\t"}));
}

TEST_F(MachinesTest, KeepsEachUsersTerminalServiceSettings) {
  const TerminalServiceSetting& allow = *FindTerminalServiceSetting(u"TSALLOWLOGON");
  const TerminalServiceSetting& profile = *FindTerminalServiceSetting(u"tsProfilePath");
  const TerminalServiceValue path = Text(u"\\\\fs1\\%25username%\n=é");
  EXPECT_TRUE(WriteTerminalServiceSetting(u"FS1", u"ann", allow, 0).ok());
  EXPECT_TRUE(WriteTerminalServiceSetting(u"FS1", u"ANN", profile, path).ok());
  EXPECT_EQ(WriteTerminalServiceSetting(u"FS1", u"ann", profile, 1).code(), win32::kInvalidParameter);

  EXPECT_EQ(QueryTerminalServiceSetting(u"fs1", u"Ann", allow).value(), TerminalServiceValue(0));
  EXPECT_EQ(QueryTerminalServiceSetting(u"fs1", u"Ann", profile).value(), path);
  EXPECT_EQ(QueryTerminalServiceSetting(u"fs1", u"bob", allow).value(), TerminalServiceValue(1));
  EXPECT_EQ(ComputerNameOfDnsName(u"a-rather-long-controller.corp.test").value(), u"A-RATHER-LONG-C");
}

TEST_F(MachinesTest, RecyclesOnlyOnTheLocalMachine) {
  PutFile(u"C:\\tree\\file");
  PutFile(Shared(u"tree\\file"));
  EXPECT_TRUE(files::RemoveTree(u"C:\\tree", files::Removal::Recycle).ok());
  EXPECT_TRUE(files::RemoveTree(Shared(u"tree"), files::Removal::Recycle).ok());
  EXPECT_EQ(files::RemoveTree(Shared(u""), files::Removal::Recycle).code(), win32::kAccessDenied);

  EXPECT_EQ(TreeOf(u"C:\\") + TreeOf(Shared(u"")), "");
  EXPECT_TRUE(std::filesystem::exists(machines.root() / "localhost/recycled/0/tree/file"));
  EXPECT_FALSE(std::filesystem::exists(machines.root() / kServer / "recycled"));
}

TEST_F(MachinesTest, AShareIsAddedUsedSecuredAndRemoved) {
  PutFile(Shared(u"team\\file"));
  shares::Share share{.name = u"Team$", .path = uR"(C:\Data\team)", .security = ParseSddl(u"D:(A;;FR;;;BU)").value()};
  ASSERT_TRUE(shares::Add(u"fs1", share).status.ok());
  EXPECT_EQ(shares::Add(u"fs1", share).status.code(), shares::kDuplicateShare);
  EXPECT_EQ(shares::Add(u"fs1", {.name = u"Other", .path = u"C:\\none"}).status.code(), win32::kFileNotFound);

  const auto names = [](const shares::Listing& listing) {
    Texts found;
    for (const shares::Share& listed : listing.shares) found.push_back(listed.name);
    return ToUtf8(Join(found, u" "));
  };
  EXPECT_EQ(names(shares::List(u"fs1")), "C$ Data Team$");
  EXPECT_EQ(names(shares::ListThroughWinNt(u"fs1", {}).value()), "Data Team$");
  EXPECT_EQ(CodeOf(shares::ListThroughWinNt(u"fs2", {})), 0x80070035);
  EXPECT_EQ(TreeOf(uR"(\\fs1\team$)"), "file");
  EXPECT_EQ(shares::ReadSecurity(uR"(\\fs1\team$)", kDaclPart).value(), share.security);

  const std::string folderSecurity = SddlOf(Shared(u"team"));
  const SecurityDescriptor changed = ParseSddl(u"D:(D;;FA;;;BG)").value();
  EXPECT_TRUE(shares::WriteSecurity(uR"(\\fs1\team$)", changed, kDaclPart).ok());
  EXPECT_EQ(shares::Describe(u"fs1", u"TEAM$").value().security, changed);
  EXPECT_EQ(SddlOf(Shared(u"team")), folderSecurity);

  EXPECT_TRUE(shares::Remove(u"fs1", u"team$").ok());
  EXPECT_EQ(shares::Remove(u"fs1", u"team$").code(), shares::kNoSuchShare);
  EXPECT_EQ(TreeOf(Shared(u"")), "team(file)");
}

}  // namespace
}  // namespace vekt
