#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/text.h"

namespace vekt {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

/// Two lower-case digits a byte.
Text BytesToHexString(ByteView bytes);
/// Digits of either case; nothing for an odd length or any other character.
std::optional<Bytes> HexStringToBytes(TextView hex);

Bytes ToUtf8Bytes(TextView text);
Text FromUtf8Bytes(ByteView bytes);
/// Little-endian, without byte-order mark or terminator. A trailing odd byte is dropped.
Bytes ToUtf16Bytes(TextView text);
Text FromUtf16Bytes(ByteView bytes);

}  // namespace vekt
