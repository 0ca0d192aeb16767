#include "base/bytes.h"

#include "base/byte_stream.h"
#include "base/digits.h"

namespace vekt {

Text BytesToHexString(ByteView bytes) {
  constexpr TextView kDigits = u"0123456789abcdef";
  Text hex;
  hex.reserve(2 * bytes.size());
  for (const uint8_t byte : bytes) {
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 0xF];
  }
  return hex;
}

std::optional<Bytes> HexStringToBytes(TextView hex) {
  Bytes bytes;
  bytes.reserve(hex.size() / 2);
  for (; !hex.empty(); hex.remove_prefix(2)) {
    const std::optional<uint8_t> byte = LeadingHexByte(hex);
    if (!byte) return std::nullopt;
    bytes.push_back(*byte);
  }
  return bytes;
}

Bytes ToUtf8Bytes(TextView text) {
  const std::string utf8 = ToUtf8(text);
  return {utf8.begin(), utf8.end()};
}

Text FromUtf8Bytes(ByteView bytes) { return FromUtf8({reinterpret_cast<const char*>(bytes.data()), bytes.size()}); }

Bytes ToUtf16Bytes(TextView text) {
  ByteWriter writer;
  for (const char16_t unit : text) writer.U16(unit);
  return writer.Finish();
}

Text FromUtf16Bytes(ByteView bytes) {
  ByteReader reader(bytes);
  Text text(bytes.size() / 2, u'\0');
  for (char16_t& unit : text) unit = reader.U16();
  return text;
}

}  // namespace vekt
