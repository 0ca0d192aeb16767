#include "base/guid.h"

#include <algorithm>

namespace vekt {
namespace {

constexpr size_t kBareLength = 36;
constexpr std::array<size_t, 4> kHyphens = {8, 13, 18, 23};

/// From the stored order to the written one, and back.
Guid SwapByteOrder(Guid guid) {
  std::reverse(&guid.bytes[0], &guid.bytes[4]);
  std::swap(guid.bytes[4], guid.bytes[5]);
  std::swap(guid.bytes[6], guid.bytes[7]);
  return guid;
}

}  // namespace

std::optional<Guid> Guid::FromBytes(ByteView bytes) {
  Guid guid;
  if (bytes.size() != guid.bytes.size()) return std::nullopt;
  std::ranges::copy(bytes, guid.bytes.begin());
  return guid;
}

std::optional<Guid> Guid::Parse(TextView text) {
  if (text.starts_with(u'{') && text.ends_with(u'}')) text = text.substr(1, text.size() - 2);
  if (text.size() != kBareLength || !std::ranges::all_of(kHyphens, [&](size_t at) { return text[at] == u'-'; })) {
    return std::nullopt;
  }
  const std::optional<Guid> written = FromBytes(HexStringToBytes(ReplaceAll(text, u"-", u"")).value_or(Bytes()));
  if (!written) return std::nullopt;
  return SwapByteOrder(*written);
}

Text Guid::ToString() const { return Concat(u'{', ToUpper(ToBareString()), u'}'); }

Text Guid::ToBareString() const {
  Text text = SwapByteOrder(*this).ToHexString();
  for (const size_t at : kHyphens) text.insert(at, 1, u'-');
  return text;
}

Text Guid::ToHexString() const { return BytesToHexString(bytes); }

}  // namespace vekt
