#include "platform/directory/codes.h"

#include <gtest/gtest.h>

namespace vekt::directory {
namespace {

TEST(Codes, NoFailureBecomesSuccessOrLosesItsOrigin) {
  EXPECT_TRUE(ToStatus(ldap::kSuccess).ok());
  for (int result = 1; result < 256; ++result) {
    const Status status = ToStatus({result, u"why"});
    EXPECT_EQ(status.code() >> 16, 0x8007u) << result;
    EXPECT_EQ(status.ldapResult(), result);
    EXPECT_EQ(ToUtf8(status.diagnostic()), "why");
  }
}

TEST(Codes, OnlySettingAPasswordTellsThePolicyApart) {
  const Status refused = ToStatus({0x35, u"0000052D: SvcErr: DSID-031A12D2, problem 5003 (WILL_NOT_PERFORM)"});
  EXPECT_EQ(refused.code(), 0x80072035);
  EXPECT_EQ(ToPasswordStatus(refused).code(), 0x800708C5);
  EXPECT_EQ(ToPasswordStatus(ToStatus({0x32, u"00000005: SecErr"})).code(), 0x80070005);
}

}  // namespace
}  // namespace vekt::directory
