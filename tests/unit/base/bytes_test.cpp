/*
 * Checks the hex and UTF-16 conversions against literal bytes, then sends numbers through
 * ByteWriter and back through ByteReader.
 */
#include "base/bytes.h"

#include <gtest/gtest.h>

#include "base/byte_stream.h"

namespace vekt {
namespace {

TEST(Bytes, HexAndUtf16) {
  EXPECT_EQ(HexStringToBytes(u"00aFf9"), (Bytes{0x00, 0xAF, 0xF9}));
  EXPECT_EQ(BytesToHexString(Bytes{0x00, 0xAF}), u"00af");
  EXPECT_EQ(HexStringToBytes(u"abc"), std::nullopt);
  EXPECT_EQ(HexStringToBytes(u"0g"), std::nullopt);
  EXPECT_EQ(ToUtf16Bytes(u"a€"), (Bytes{0x61, 0x00, 0xAC, 0x20}));
  // The odd last byte is dropped.
  EXPECT_EQ(FromUtf16Bytes(Bytes{0xAC, 0x20, 0x61}), u"€");
}

TEST(ByteStream, IsLittleEndianAndStaysFailedAfterTheEnd) {
  const Bytes bytes = ByteWriter().U16(0x0201).U64(0x8A09080706050403).U8(0xB).Finish();
  EXPECT_EQ(BytesToHexString(bytes), u"0102030405060708098a0b");

  ByteReader reader(bytes);
  EXPECT_EQ(reader.U16(), 0x0201);
  EXPECT_EQ(reader.U64(), 0x8A09080706050403);
  EXPECT_TRUE(reader.ok());
  // One byte is left, too few for U32. The failure then holds, so U8 gives 0 and not the unread
  // 0x0B.
  EXPECT_EQ(reader.U32(), 0u);
  EXPECT_EQ(reader.U8(), 0);
  EXPECT_FALSE(reader.ok());
}

}  // namespace
}  // namespace vekt
