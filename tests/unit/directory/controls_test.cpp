#include "platform/directory/controls.h"

#include <gtest/gtest.h>

namespace vekt::directory {
namespace {

std::string Hex(const ldap::Control& control) { return ToUtf8(BytesToHexString(control.value)); }

ldap::Control PagingReply(TextView hex) { return {"1.2.840.113556.1.4.319", HexStringToBytes(hex).value()}; }

TEST(Controls, AreEncodedInBer) {
  EXPECT_EQ(Hex(PagingControl(1000, {})), "3006020203e80400");
  EXPECT_EQ(Hex(PagingControl(128, Bytes{7})), "300702020080040107");  // 128 must not read as negative.
  EXPECT_TRUE(Hex(PagingControl(1, Bytes(300))).starts_with("308201330201010482012c00"));
  EXPECT_EQ(Hex(SortControl(u"cn")), "300630040402636e");
  EXPECT_EQ(Hex(SecurityPartsControl(4)), "3003020104");
}

TEST(NextPageCookie, ReadsShortAndLongLengths) {
  EXPECT_EQ(NextPageCookie({ShowDeletedControl(), PagingReply(u"30070201000402abcd")}), (Bytes{0xAB, 0xCD}));
  EXPECT_EQ(NextPageCookie({PagingReply(u"30840000000a020100048400000001ab")}),
            Bytes{0xAB});  // As Windows writes them.
  EXPECT_EQ(NextPageCookie({PagingReply(u"30050201000400")}), Bytes());
}

TEST(NextPageCookie, NeverTakesADamagedOrMissingControlForTheLastPage) {
  EXPECT_FALSE(NextPageCookie({}));
  EXPECT_FALSE(NextPageCookie({ShowDeletedControl()}));
  for (const TextView hex : {u"", u"30", u"3003020100", u"30060201000402ab", u"3084ffffffff", u"308400", u"3080"}) {
    EXPECT_FALSE(NextPageCookie({PagingReply(hex)})) << ToUtf8(hex);
  }
}

}  // namespace
}  // namespace vekt::directory
