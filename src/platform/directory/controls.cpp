#include "platform/directory/controls.h"

namespace vekt::directory {
namespace {

constexpr char kPagingOid[] = "1.2.840.113556.1.4.319";
constexpr char kShowDeletedOid[] = "1.2.840.113556.1.4.417";
constexpr char kSortOid[] = "1.2.840.113556.1.4.473";
constexpr char kSecurityPartsOid[] = "1.2.840.113556.1.4.801";
constexpr char kTreeDeleteOid[] = "1.2.840.113556.1.4.805";

// BER, as far as these controls need it.
constexpr uint8_t kInteger = 0x02;
constexpr uint8_t kOctetString = 0x04;
constexpr uint8_t kSequence = 0x30;
constexpr uint8_t kHighBit = 0x80;

Bytes BigEndian(size_t number) {
  Bytes bytes;
  do {
    bytes.insert(bytes.begin(), static_cast<uint8_t>(number));
    number >>= 8;
  } while (number != 0);
  return bytes;
}

Bytes Joined(Bytes head, ByteView tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

Bytes Element(uint8_t tag, ByteView content) {
  const Bytes length = BigEndian(content.size());
  Bytes head{tag};
  if (content.size() >= kHighBit) head.push_back(static_cast<uint8_t>(kHighBit | length.size()));
  return Joined(Joined(std::move(head), length), content);
}

Bytes Integer(uint32_t number) {
  const Bytes digits = BigEndian(number);
  return Element(kInteger, digits.front() >= kHighBit ? Joined({0}, digits) : digits);
}

/// Takes one element off the front of `input` and gives its content.
std::optional<ByteView> TakeElement(ByteView& input, uint8_t tag) {
  if (input.size() < 2 || input[0] != tag) return std::nullopt;
  size_t length = input[1];
  input = input.subspan(2);
  if (length >= kHighBit) {
    const size_t digits = length - kHighBit;
    if (digits == 0 || digits > sizeof(uint32_t) || digits > input.size()) return std::nullopt;
    length = 0;
    for (const uint8_t digit : input.first(digits)) length = length << 8 | digit;
    input = input.subspan(digits);
  }
  if (length > input.size()) return std::nullopt;
  const ByteView content = input.first(length);
  input = input.subspan(length);
  return content;
}

}  // namespace

ldap::Control PagingControl(uint32_t pageSize, ByteView cookie) {
  return {kPagingOid, Element(kSequence, Joined(Integer(pageSize), Element(kOctetString, cookie))), true};
}

ldap::Control SortControl(TextView attribute) {
  return {kSortOid, Element(kSequence, Element(kSequence, Element(kOctetString, ToUtf8Bytes(attribute)))), true};
}

ldap::Control SecurityPartsControl(uint32_t parts) {
  return {kSecurityPartsOid, Element(kSequence, Integer(parts)), true};
}

ldap::Control ShowDeletedControl() { return {kShowDeletedOid, {}, true}; }
ldap::Control TreeDeleteControl() { return {kTreeDeleteOid, {}, true}; }

std::optional<Bytes> NextPageCookie(const ldap::Controls& replyControls) {
  for (const ldap::Control& control : replyControls) {
    if (control.oid != kPagingOid) continue;
    ByteView value = control.value;
    std::optional<ByteView> fields = TakeElement(value, kSequence);
    if (!fields || !TakeElement(*fields, kInteger)) return std::nullopt;
    const std::optional<ByteView> cookie = TakeElement(*fields, kOctetString);
    if (!cookie) return std::nullopt;
    return Bytes(cookie->begin(), cookie->end());
  }
  // A server answers every page with the control, the last with an empty cookie; a reply without it proves nothing.
  return std::nullopt;
}

}  // namespace vekt::directory
