#include "grouppolicy/sysvol_files.h"

#include <gtest/gtest.h>

namespace vekt {
namespace {

TEST(SysvolFiles, ReplacesOnlyTheServer) {
  EXPECT_EQ(FolderOnController(uR"(\\CORP.com\SysVol\corp.com\Policies)", u"corp.com", u"dc1"),
            uR"(\\dc1\SysVol\corp.com\Policies)");
  EXPECT_EQ(FolderOnController(uR"(\\other\SysVol)", u"corp.com", u"dc1"), uR"(\\other\SysVol)");
  EXPECT_EQ(FolderOnController(uR"(\\other\SysVol)", u"", u"dc1"), uR"(\\other\SysVol)");
}

TEST(SysvolFiles, ReadsOneSectionOfScripts) {
  const TextView file = u"\uFEFF[Logoff]\r\n0CmdLine=bye.cmd\r\n0Parameters=x\r\n[Logon]\n0CmdLine=a=b\n1CmdLine";
  EXPECT_EQ(ParseScriptCommands(file, u"[Logoff]", u"[Logon]"), Texts{u"bye.cmd\r"});
  EXPECT_EQ(ParseScriptCommands(file, u"[Logon]", u"[Logoff]"), (Texts{u"a=b", u"1CmdLine"}));
  EXPECT_EQ(ParseScriptCommands(file, u"[Startup]", u"[Shutdown]"), Texts());
}

TEST(SysvolFiles, TakesNoValueForAHeaderOrAKey) {
  const TextView file = u"[Logon]\n0CmdLine=[Logoff].cmd\n0Parameters=/CmdLine\n1CmdLine=b\n[Logoff]\n0CmdLine=bye";
  EXPECT_EQ(ParseScriptCommands(file, u"[Logon]", u"[Logoff]"), (Texts{u"[Logoff].cmd", u"b"}));
  EXPECT_EQ(ParseScriptCommands(file, u"[Logoff]", u"[Logon]"), Texts{u"bye"});
  EXPECT_EQ(ParseGptVersion(u"[General]\r\ndisplayName=Version 2\r\nVersion=7"), 7U);
}

TEST(SysvolFiles, ReadsVersionsWithAndWithoutSign) {
  EXPECT_EQ(ParseGptVersion(u"[General]\r\nVersion= 131077\r\nVersion=1"), 0x20005U);
  EXPECT_EQ(ParseGptVersion(u"Version=2147483653"), 0x80000005U);
  EXPECT_EQ(ParseGptVersion(u"Version=-2147483643"), 0x80000005U);
  EXPECT_EQ(ParseGptVersion(u"[General]"), 0U);
}

}  // namespace
}  // namespace vekt
