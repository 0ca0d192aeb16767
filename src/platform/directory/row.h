// What the directory returns: objects, their attributes, and values typed by the schema.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/bytes.h"
#include "base/file_time.h"
#include "base/guid.h"
#include "base/sid.h"
#include "base/text.h"

namespace vekt {

inline constexpr char16_t kSecurityDescriptorAttribute[] = u"nTSecurityDescriptor";

/// The numbers are ADSI's, which Java uses too.
enum class ValueType {
  Invalid = 0,
  Dn = 1,
  CaseExactString = 2,
  CaseIgnoreString = 3,
  PrintableString = 4,
  NumericString = 5,
  Boolean = 6,
  Integer = 7,
  OctetString = 8,
  UtcTime = 9,
  LargeInteger = 10,
  /// An attribute whose syntax could not be looked up.
  ProviderSpecific = 11,
  SecurityDescriptor = 25,
  DnWithBinary = 27,
  DnWithString = 28,
};

/// One value in its LDAP encoding.
class Value {
 public:
  explicit Value(Bytes bytes) : bytes_(std::move(bytes)) {}
  static Value OfText(TextView text);
  static Value OfInteger(int64_t number);
  static Value OfBoolean(bool truth);
  static Value OfTime(FileTime time);

  const Bytes& bytes() const { return bytes_; }
  Text AsText() const;
  /// Each gives nothing when the value is not of that form.
  std::optional<int64_t> AsInteger() const;
  std::optional<bool> AsBoolean() const;
  std::optional<FileTime> AsTime() const;

  bool operator==(const Value&) const = default;

 private:
  Bytes bytes_;
};

struct Attribute {
  /// As the server spells it, without a range option.
  Text name;
  ValueType type = ValueType::Invalid;
  std::vector<Value> values;
  /// Set when the server sent only a range of the values: the index of the first one it held back.
  /// DirectoryEntry::ReadAllValues fetches them all.
  std::optional<uint32_t> rangeContinuesAt;

  bool IsPartial() const { return rangeContinuesAt.has_value(); }
};

/// The attributes of one object. Names match ignoring case, and an attribute without values is absent.
struct Row {
  Text dn;
  std::vector<Attribute> attributes;

  /// Null when the row lacks the attribute.
  const Attribute* Find(TextView name) const;

  /// The first value; nothing when the row lacks the attribute or the value is not of that form.
  std::optional<Text> GetText(TextView name) const;
  std::optional<int64_t> GetInteger(TextView name) const;
  std::optional<bool> GetBoolean(TextView name) const;
  std::optional<ByteView> GetBytes(TextView name) const;
  std::optional<Sid> GetSid(TextView name = u"objectSID") const;
  std::optional<Guid> GetGuid(TextView name = u"objectGUID") const;
  /// Every value that the row carries; none when it lacks the attribute.
  Texts GetTexts(TextView name) const;

  /// The last `objectClass` value; empty when the row has none.
  Text MostSpecificClass() const;
  bool HasClass(TextView objectClass) const;
};

}  // namespace vekt
