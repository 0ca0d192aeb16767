#include "grouppolicy/registry_texts.h"

#include <algorithm>

#include "base/byte_stream.h"
#include "base/digits.h"
#include "base/format.h"
#include "base/letter_case.h"

namespace vekt {
namespace {

bool IsNumberType(RegistryType type) { return type == RegistryType::Dword || type == RegistryType::Qword; }

char16_t FoldAscii(char16_t unit) { return unit < 0x80 ? LowerCaseOf(unit) : unit; }

}  // namespace

std::optional<TextView> RegistryTypeName(RegistryType type) {
  constexpr std::pair<RegistryType, TextView> kNames[] = {{RegistryType::String, u"REG_SZ"},
                                                          {RegistryType::ExpandString, u"REG_EXPAND_SZ"},
                                                          {RegistryType::Binary, u"REG_BINARY"},
                                                          {RegistryType::Dword, u"REG_DWORD"},
                                                          {RegistryType::MultiString, u"REG_MULTI_SZ"},
                                                          {RegistryType::Qword, u"REG_QWORD"}};
  for (const auto& [known, name] : kNames) {
    if (known == type) return name;
  }
  return std::nullopt;
}

Text RegistryDataText(const RegistryValue& value) {
  if (IsTextType(value.type)) return value.AsText();
  if (value.type == RegistryType::Dword) return Format("%lu", value.AsNumber());
  if (value.type == RegistryType::Qword) return Format("%llu", value.AsNumber());
  if (value.type == RegistryType::MultiString) return Join(value.AsTexts(), u" ");
  return value.type == RegistryType::Binary ? BytesToHexString(value.data) : Text();
}

std::optional<bool> HoldsText(const RegistryValue& value, TextView text) {
  if (!IsTextType(value.type) && !IsNumberType(value.type)) return std::nullopt;
  return std::ranges::equal(RegistryDataText(value), text, {}, FoldAscii, FoldAscii);
}

Result<RegistryValue> RegistryValueOf(RegistryType type, TextView text) {
  if (IsTextType(type)) return RegistryValue{type, ToUtf16Bytes(Concat(text, u'\0'))};
  if (!IsNumberType(type)) return Fail(win32::kNotSupported);

  const TextView digits = Trim(text);
  if (digits.empty() || digits.find_first_not_of(u"0123456789") != Text::npos) return Fail(win32::kInvalidData);
  const bool isDword = type == RegistryType::Dword;
  const uint64_t largest = isDword ? UINT32_MAX : UINT64_MAX;
  const uint64_t number = ParseDigits(digits, 10, largest).value_or(largest);
  ByteWriter data;
  return RegistryValue{type, (isDword ? data.U32(static_cast<uint32_t>(number)) : data.U64(number)).Finish()};
}

Bytes BuildMultiString(const Texts& strings) {
  return ToUtf16Bytes(Concat(Join(strings, Text(1, u'\0')), u'\0', u'\0'));
}

}  // namespace vekt
