#include "core/values.h"

#include <gtest/gtest.h>

namespace vekt {
namespace {

Attribute Of(TextView name, ValueType type, std::vector<Bytes> values) {
  Attribute attribute{.name = Text(name), .type = type};
  for (Bytes& value : values) attribute.values.emplace_back(std::move(value));
  return attribute;
}

Bytes Digits(TextView text) { return ToUtf8Bytes(text); }

TEST(ConvertADValue, ChoosesTheFormByTypeAndName) {
  const Bytes guid = {0x67, 0x45, 0x23, 0x01, 0xAB, 0x89, 0xEF, 0xCD, 0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};
  const struct {
    const char* what;
    Attribute attribute;
    Texts expected;
  } cases[] = {
      {"integer written with a sign", Of(u"badPwdCount", ValueType::Integer, {Digits(u"-5")}), {u"-5"}},
      {"integer written without a sign",
       Of(u"userAccountControl", ValueType::Integer, {Digits(u"4294967291")}),
       {u"-5"}},
      {"large integer keeps 64 bits",
       Of(u"accountExpires", ValueType::LargeInteger, {Digits(u"9223372036854775807")}),
       {u"9223372036854775807"}},
      {"booleans", Of(u"isDeleted", ValueType::Boolean, {Digits(u"TRUE"), Digits(u"false")}), {u"1", u"0"}},
      {"GUID",
       Of(u"ms-DS-ConsistencyGuid", ValueType::OctetString, {guid}),
       {u"{01234567-89AB-CDEF-0123-456789ABCDEF}"}},
      {"GUID attribute of another length",
       Of(u"msExchMailboxGuid", ValueType::OctetString, {{0x0A, 0xFF, 0x00}}),
       {u"0aff00"}},
      {"name that only begins like a GUID's", Of(u"objectGUIDs", ValueType::OctetString, {{0x01, 0xAB}}), {u"01ab"}},
      {"key package, three digits a byte",
       Of(u"msFVE-KeyPackage", ValueType::OctetString, {{7, 42, 0, 255}}),
       {u"007042000255"}},
      {"no values", Of(u"title", ValueType::CaseIgnoreString, {}), {}},
      {"security descriptor", Of(u"nTSecurityDescriptor", ValueType::SecurityDescriptor, {{1, 0}}), {}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    EXPECT_EQ(ConvertADValue(test.attribute), test.expected);
  }
}

}  // namespace
}  // namespace vekt
