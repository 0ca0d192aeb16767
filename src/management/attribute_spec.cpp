#include "management/attribute_spec.h"

#include <algorithm>

namespace vekt {
namespace {

constexpr TextView kType = u"DATA_HANDLER_TYPE";
constexpr TextView kName = u"ATTRIB_LDAP_NAME";
constexpr TextView kValue = u"ATTRIB_VALUE";
constexpr TextView kCount = u"ATTRIB_VALUE_COUNT";
constexpr TextView kControl = u"DW_CONTROL_CODE";
constexpr TextView kAndMask = u"ATTRIB_AND_VALUE";

/// ADSI's types for a path, a typed name and a fax number. The directory takes them as plain strings.
constexpr ValueType kOtherStringTypes[] = {ValueType{15}, ValueType{19}, ValueType{23}};

ValueType TypeOf(const Properties& record) { return static_cast<ValueType>(record.GetLongProperty(kType)); }

/// A single value stands alone, and several stand in a list that may be longer.
template <class T>
std::vector<T> ValuesOf(const Properties& record, uint32_t count) {
  if (count == 0) return {};
  if (count == 1) return {record.Get<T>(kValue)};

  const auto list = record.Get<ArrayList>(kValue);
  std::vector<T> values;
  while (values.size() < count) values.push_back(list.Get<T>(values.size()));
  return values;
}

}  // namespace

bool IsGivenAsText(ValueType type) {
  return (type >= ValueType::Dn && type <= ValueType::Integer) || std::ranges::count(kOtherStringTypes, type) != 0;
}

AttributeSpec AttributeSpec::Read(const Properties& record) {
  AttributeSpec spec{.name = record.Get<Text>(kName), .type = TypeOf(record), .count = record.GetLongProperty(kCount)};
  if (const auto control = record.Find<int64_t>(kControl)) spec.control = static_cast<Change::Kind>(*control);

  if (IsGivenAsText(spec.type)) {
    spec.texts = ValuesOf<Text>(record, spec.count);
  } else if (spec.type == ValueType::UtcTime || spec.type == ValueType::LargeInteger) {
    spec.numbers = ValuesOf<int64_t>(record, spec.count);
  } else if (spec.type == ValueType::OctetString && spec.count != 0) {
    spec.octets = record.Get<ArrayList>(kValue).ToVector<uint8_t>();
  }
  return spec;
}

FlagSpec FlagSpec::Read(const Properties& record) {
  return {.name = record.Get<Text>(kName),
          .orValues = ValuesOf<Text>(record, record.GetLongProperty(kCount)),
          .andMask = record.Find<Text>(kAndMask)};
}

WinNTSpec WinNTSpec::Read(const Properties& record) {
  WinNTSpec spec{.name = record.Get<Text>(kName),
                 .count = record.GetLongProperty(kCount),
                 .applies = TypeOf(record) == ValueType::CaseIgnoreString};
  if (spec.applies) {
    spec.orValue = record.Find<Text>(kValue);
    spec.andMask = record.Find<Text>(kAndMask);
  }
  return spec;
}

TerminalSpec TerminalSpec::Read(const Properties& record) {
  return {.name = record.Get<Text>(kName), .value = record.Get<Text>(kValue)};
}

std::optional<Text> ReadFirstValue(const OptionalList& records) {
  if (!records || records->IsEmpty()) return std::nullopt;
  return records->Get<Properties>(0).Find<Text>(kValue);
}

}  // namespace vekt
