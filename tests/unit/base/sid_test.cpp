/*
 * Compares the text and binary forms of SIDs, and checks that each parser refuses input with
 * missing, extra or oversized parts.
 */
#include "base/sid.h"

#include <gtest/gtest.h>

namespace vekt {
namespace {

TEST(Sid, TextAndBytesAgree) {
  // The authority is stored big-endian but sub-authorities little-endian, so 544, or 0x220,
  // becomes 20020000. An authority beyond 32 bits is written in hex.
  const std::pair<TextView, TextView> cases[] = {
      {u"S-1-5", u"0100000000000005"},
      {u"S-1-5-32-544", u"01020000000000052000000020020000"},
      {u"S-1-5-4294967295", u"0101000000000005ffffffff"},
      {u"S-1-0x01020304050A-1", u"010101020304050a01000000"},
  };
  for (const auto& [text, hex] : cases) {
    EXPECT_EQ(Sid::Parse(text).value().ToHexString(), hex);
    // The added byte shows that FromBytes ignores what follows the SID.
    EXPECT_EQ(Sid::FromBytes(*HexStringToBytes(Concat(hex, u"ff"))).value().ToString(), text);
  }
  EXPECT_EQ(Sid::Parse(u"BA"), Sid::Parse(u"s-1-5-32-545")->Domain().WithRid(544));
}

TEST(Sid, RefusesWhatIsMalformed) {
  // A SID holds at most 15 sub-authorities, and the last text has 16. DA is refused because it
  // depends on a domain.
  for (const TextView bad : {u"", u"S-1-", u"S-2-5-1", u"S-1-5-", u"S-1-5--1", u"S-1-5-4294967296", u"S-1-5-1)", u"DA",
                             u"S-1-5-1-2-3-4-5-6-7-8-9-10-11-12-13-14-15-16"}) {
    EXPECT_EQ(Sid::Parse(bad), std::nullopt) << ToUtf8(bad);
  }
  for (const TextView bad : {u"", u"01000000000005", u"0200000000000005", u"010200000000000520000000200200"}) {
    EXPECT_EQ(Sid::FromBytes(*HexStringToBytes(bad)), std::nullopt) << ToUtf8(bad);
  }
}

}  // namespace
}  // namespace vekt
