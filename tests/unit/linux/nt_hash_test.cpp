#include "platform/linux/nt_hash.h"

#include <gtest/gtest.h>

namespace vekt {
namespace {

TEST(NtHash, AgreesWithOpenSslAroundTheEndOfABlock) {
  const std::pair<Text, std::string_view> cases[] = {
      {Text(0, u'ä'), "31d6cfe0d16ae931b73c59d7e0c089c0"},  {Text(27, u'ä'), "ec0567752fa33d9e916ea5a96a7def50"},
      {Text(28, u'ä'), "1e5f4431523a5e07c7aa8935219a2ecb"}, {Text(32, u'ä'), "c42c5ff7022b2c7a03b47a4b27c65195"},
      {Text(70, u'ä'), "a1caf7e46a6cbff0566dcb7da261fc06"},
  };
  for (const auto& [password, hash] : cases) EXPECT_EQ(ToUtf8(BytesToHexString(NtHash(password))), hash);
}

}  // namespace
}  // namespace vekt
