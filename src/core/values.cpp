#include "core/values.h"

#include "core/java/log.h"
#include "core/photos.h"

namespace vekt {
namespace {

constexpr TextView kGuidAttributes[] = {u"objectGUID",       u"schemaIDGUID",      u"msFVE-RecoveryGuid",
                                        u"msFVE-VolumeGuid", u"msExchmailboxGuid", u"ms-DS-ConsistencyGuid"};

using Conversion = std::optional<Text> (*)(const Value&);

std::optional<Text> PlainText(const Value& value) { return value.AsText(); }

std::optional<Text> BracedText(const Value& value) { return Concat(u"{", value.AsText(), u"}"); }

std::optional<Text> HexText(const Value& value) { return BytesToHexString(value.bytes()); }

std::optional<Text> BooleanText(const Value& value) {
  const std::optional<bool> truth = value.AsBoolean();
  return truth ? std::optional(ToDecimal(*truth ? 1 : 0)) : std::nullopt;
}

/// An integer attribute has 32 bits, whether the server writes them with a sign or without.
std::optional<Text> IntegerText(const Value& value) {
  const std::optional<int64_t> number = value.AsInteger();
  return number ? std::optional(ToDecimal(static_cast<int32_t>(*number))) : std::nullopt;
}

std::optional<Text> TimeText(const Value& value) {
  const std::optional<FileTime> time = value.AsTime();
  return time ? std::optional(ToDecimal(time->ticks)) : std::nullopt;
}

std::optional<Text> SidValueText(const Value& value) {
  const std::optional<Sid> sid = Sid::FromBytes(value.bytes());
  return sid ? std::optional(sid->ToString()) : std::nullopt;
}

/// Nothing makes a writer keep a GUID attribute to 16 bytes; another length is shown as it is.
std::optional<Text> GuidText(const Value& value) {
  const std::optional<Guid> guid = Guid::FromBytes(value.bytes());
  return guid ? guid->ToString() : HexText(value);
}

std::optional<Text> KeyPackageText(const Value& value) {
  Text digits;
  for (const uint8_t byte : value.bytes()) digits += Format("%03d", byte);
  return digits;
}

std::optional<Text> PhotoMarker(const Value& value) {
  Log(kDetail, "Size of the photo in dword is : %u", value.bytes().size());
  return u"CreatePhoto";
}

Texts ConvertEach(const Attribute& attribute, Conversion convert) {
  Texts texts;
  texts.reserve(attribute.values.size());
  for (const Value& value : attribute.values) {
    if (std::optional<Text> text = convert(value)) texts.push_back(*std::move(text));
  }
  return texts;
}

Texts ConvertOctetStrings(const Attribute& attribute) {
  const Text& name = attribute.name;
  if (EqualsIgnoreCase(name, u"objectSID")) return ConvertEach(attribute, SidValueText);
  if (EqualsIgnoreCase(name, u"msFVE-KeyPackage")) return ConvertEach(attribute, KeyPackageText);
  if (IsAnyOfIgnoreCase(name, kGuidAttributes)) return ConvertEach(attribute, GuidText);
  if (IsAnyOfIgnoreCase(name, {u"userCertificate", u"logonHours"})) return ConvertEach(attribute, HexText);
  if (IsPhotoAttribute(name)) {
    const LogScope logged(kDetail, "Starting to convert photo attribute in native",
                          "Conversion of photo attribute completed in native");
    return ConvertEach(attribute, PhotoMarker);
  }
  Texts texts = ConvertEach(attribute, HexText);
  Log(kDetail, "Conversion of unknown OctetString completed.");
  return texts;
}

}  // namespace

Texts ConvertADValue(const Attribute& attribute) {
  switch (attribute.type) {
    case ValueType::CaseExactString:
    case ValueType::CaseIgnoreString:
    case ValueType::PrintableString:
    case ValueType::NumericString:
      return ConvertEach(attribute, EqualsIgnoreCase(attribute.name, u"rightsGUID") ? BracedText : PlainText);
    case ValueType::Dn:
    case ValueType::LargeInteger:
    case ValueType::ProviderSpecific:
      return ConvertEach(attribute, PlainText);
    case ValueType::Boolean:
      return ConvertEach(attribute, BooleanText);
    case ValueType::Integer:
      return ConvertEach(attribute, IntegerText);
    case ValueType::UtcTime:
      return ConvertEach(attribute, TimeText);
    case ValueType::OctetString:
      return ConvertOctetStrings(attribute);
    default:
      return {};
  }
}

Texts ConvertADValue(const Row& row, TextView name) {
  const Attribute* attribute = row.Find(name);
  return attribute == nullptr ? Texts() : ConvertADValue(*attribute);
}

Text SidText(ByteView sid) {
  if (const std::optional<Sid> parsed = Sid::FromBytes(sid)) return parsed->ToString();
  Log(kCourse, "Error in ConvertSidToStringSid is : %d", win32::kInvalidSid);
  return u"-";
}

Text WithoutBraces(Text guid) {
  std::erase_if(guid, [](char16_t character) { return character == u'{' || character == u'}'; });
  return guid;
}

}  // namespace vekt
