#include "platform/directory/row.h"

namespace vekt {
namespace {

const Value* FirstValue(const Row& row, TextView name) {
  const Attribute* attribute = row.Find(name);
  return attribute == nullptr || attribute->values.empty() ? nullptr : &attribute->values.front();
}

}  // namespace

Value Value::OfText(TextView text) { return Value(ToUtf8Bytes(text)); }
Value Value::OfInteger(int64_t number) { return OfText(ToDecimal(number)); }
Value Value::OfBoolean(bool truth) { return OfText(truth ? u"TRUE" : u"FALSE"); }
Value Value::OfTime(FileTime time) { return OfText(time.ToGeneralizedTime()); }

Text Value::AsText() const { return FromUtf8Bytes(bytes_); }
std::optional<int64_t> Value::AsInteger() const { return ParseInteger(AsText()); }
std::optional<FileTime> Value::AsTime() const { return FileTime::Parse(AsText()); }

std::optional<bool> Value::AsBoolean() const {
  const Text text = AsText();
  if (EqualsIgnoreCase(text, u"TRUE")) return true;
  if (EqualsIgnoreCase(text, u"FALSE")) return false;
  return std::nullopt;
}

const Attribute* Row::Find(TextView name) const {
  for (const Attribute& attribute : attributes) {
    if (EqualsIgnoreCase(attribute.name, name)) return &attribute;
  }
  return nullptr;
}

std::optional<Text> Row::GetText(TextView name) const {
  const Value* value = FirstValue(*this, name);
  return value != nullptr ? std::optional(value->AsText()) : std::nullopt;
}

std::optional<int64_t> Row::GetInteger(TextView name) const {
  const Value* value = FirstValue(*this, name);
  return value != nullptr ? value->AsInteger() : std::nullopt;
}

std::optional<bool> Row::GetBoolean(TextView name) const {
  const Value* value = FirstValue(*this, name);
  return value != nullptr ? value->AsBoolean() : std::nullopt;
}

std::optional<ByteView> Row::GetBytes(TextView name) const {
  const Value* value = FirstValue(*this, name);
  return value != nullptr ? std::optional<ByteView>(value->bytes()) : std::nullopt;
}

std::optional<Sid> Row::GetSid(TextView name) const { return GetBytes(name).and_then(Sid::FromBytes); }
std::optional<Guid> Row::GetGuid(TextView name) const { return GetBytes(name).and_then(Guid::FromBytes); }

Texts Row::GetTexts(TextView name) const {
  Texts texts;
  if (const Attribute* attribute = Find(name)) {
    texts.reserve(attribute->values.size());
    for (const Value& value : attribute->values) texts.push_back(value.AsText());
  }
  return texts;
}

Text Row::MostSpecificClass() const {
  const Attribute* classes = Find(u"objectClass");
  return classes == nullptr || classes->values.empty() ? Text() : classes->values.back().AsText();
}

bool Row::HasClass(TextView objectClass) const { return ContainsIgnoreCase(GetTexts(u"objectClass"), objectClass); }

}  // namespace vekt
