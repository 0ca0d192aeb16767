#include "base/sid.h"

#include "base/byte_stream.h"
#include "base/digits.h"
#include "base/format.h"
#include "base/well_known_sids.h"

namespace vekt {
namespace {

constexpr uint8_t kRevision = 1;
constexpr size_t kMaxSubAuthorities = 15;
constexpr size_t kAuthoritySize = 6;
constexpr uint64_t kMaxAuthority = 0xFFFF'FFFF'FFFF;
constexpr TextView kPrefix = u"S-1-";

}  // namespace

std::optional<Sid> Sid::FromBytes(ByteView bytes) {
  ByteReader reader(bytes);
  const uint8_t revision = reader.U8();
  const uint8_t count = reader.U8();
  if (revision != kRevision || count > kMaxSubAuthorities) return std::nullopt;

  Sid sid;
  // The one big-endian field.
  for (const uint8_t byte : reader.Take(kAuthoritySize)) sid.authority_ = sid.authority_ << 8 | byte;
  sid.subAuthorities_.resize(count);
  for (uint32_t& subAuthority : sid.subAuthorities_) subAuthority = reader.U32();
  if (!reader.ok()) return std::nullopt;
  return sid;
}

std::optional<Sid> Sid::Parse(TextView text) {
  if (!StartsWithIgnoreCase(text, kPrefix)) return SidOfAlias(text);

  const Texts numbers = Split(text.substr(kPrefix.size()), u'-');
  const std::optional<uint64_t> authority = ParseDecimalOrHex(numbers.front(), kMaxAuthority);
  if (!authority || numbers.size() > 1 + kMaxSubAuthorities) return std::nullopt;

  Sid sid(*authority, {});
  for (const Text& number : std::span(numbers).subspan(1)) {
    const std::optional<uint64_t> subAuthority = ParseDecimalOrHex(number, UINT32_MAX);
    if (!subAuthority) return std::nullopt;
    sid.subAuthorities_.push_back(static_cast<uint32_t>(*subAuthority));
  }
  return sid;
}

Bytes Sid::ToBytes() const {
  ByteWriter writer;
  writer.U8(kRevision).U8(static_cast<uint8_t>(subAuthorities_.size()));
  for (size_t i = kAuthoritySize; i-- > 0;) writer.U8(static_cast<uint8_t>(authority_ >> 8 * i));
  for (const uint32_t subAuthority : subAuthorities_) writer.U32(subAuthority);
  return writer.Finish();
}

size_t Sid::ByteSize() const { return 2 + kAuthoritySize + sizeof(uint32_t) * subAuthorities_.size(); }

Text Sid::ToString() const {
  Text text = authority_ > UINT32_MAX ? Format("S-1-0x%012llX", authority_) : Format("S-1-%u", authority_);
  for (const uint32_t subAuthority : subAuthorities_) text.append(u"-").append(ToDecimal(subAuthority));
  return text;
}

Text Sid::ToHexString() const { return BytesToHexString(ToBytes()); }

uint32_t Sid::Rid() const { return subAuthorities_.empty() ? 0 : subAuthorities_.back(); }

Sid Sid::Domain() const {
  Sid domain = *this;
  if (!domain.subAuthorities_.empty()) domain.subAuthorities_.pop_back();
  return domain;
}

Sid Sid::WithRid(uint32_t rid) const {
  Sid account = *this;
  account.subAuthorities_.push_back(rid);
  return account;
}

}  // namespace vekt

size_t std::hash<vekt::Sid>::operator()(const vekt::Sid& sid) const noexcept {
  size_t value = sid.authority();
  for (const uint32_t subAuthority : sid.subAuthorities()) value = value * 1'000'003 + subAuthority;
  return value;
}
