#include "platform/directory/typed_row.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/directory/attribute_names.h"

namespace vekt::directory {
namespace {

using enum ValueType;

ldap::Entry EntryWith(const Names& names, Text dn = u"CN=Ann") {
  ldap::Entry entry{.dn = std::move(dn)};
  for (const Text& name : names) entry.attributes.push_back({name, {ToUtf8Bytes(u"1")}});
  return entry;
}

Row Definition(TextView name, TextView syntax, TextView objectClass = u"") {
  return {.attributes = {{.name = u"lDAPDisplayName", .values = {Value::OfText(name)}},
                         {.name = u"attributeSyntax", .values = {Value::OfText(syntax)}},
                         {.name = u"oMObjectClass", .values = {Value(HexStringToBytes(objectClass).value())}}}};
}

TEST(RequestedNames, KeepOnlyWhatAServerAccepts) {
  const Names names = {
      u"cn", u"CN", u"", u"a b", u"é", Text(u"sn\0x", 4), u"adspath", u"sn;range=x", u"member;Range=5-*", u"*"};
  EXPECT_EQ(ToUtf8(Join(ToRequestedNames(names), u" ")), "cn member;range=5-* *");
  // An empty list would ask for everything.
  EXPECT_EQ(ToUtf8(Join(ToRequestedNames({u"ADsPath"}), u" ")), "1.1");
}

TEST(TypedRow, FoldsARangeIntoItsAttribute) {
  ldap::Entry entry = EntryWith({u"member;Range=0-1499", u"memberOf;range=1500-*", u"cn;range=2-3;binary"});
  entry.attributes.insert(entry.attributes.begin(), {u"member", {}});
  const Row row = ToTypedRow(entry, Schema());

  ASSERT_EQ(row.attributes.size(), 3u);
  ASSERT_TRUE(row.Find(u"MEMBER") && row.Find(u"memberOf") && row.Find(u"cn;binary"));
  EXPECT_EQ(row.Find(u"member")->type, Dn);
  EXPECT_EQ(row.Find(u"member")->values.size(), 1u);
  EXPECT_EQ(row.Find(u"member")->rangeContinuesAt, 1500u);
  EXPECT_FALSE(row.Find(u"memberOf")->IsPartial());
  EXPECT_EQ(row.Find(u"cn;binary")->rangeContinuesAt, 4u);
}

TEST(TypedRow, TypesTheRootDseWithoutTheSchema) {
  const ldap::Entry root = EntryWith({u"currentTime", u"ldapServiceName"}, u"");
  EXPECT_TRUE(Schema().Missing({&root, 1}, {}).empty());
  const Row row = ToTypedRow(root, Schema());
  EXPECT_EQ(row.attributes[0].type, UtcTime);
  EXPECT_EQ(row.attributes[1].type, CaseIgnoreString);
}

TEST(Schema, LooksUpOnceAndOnlyWhenAnUnknownAttributeArrives) {
  Schema schema;
  const Names requested = {u"cn", u"*", u"info", u"pager", u"tsHomeDir"};
  const ldap::Entry plain = EntryWith({u"cn"});
  EXPECT_TRUE(schema.Missing({&plain, 1}, requested).empty());

  const ldap::Entry rich = EntryWith({u"cn", u"Info;range=0-1"});
  const Names missing = schema.Missing({&rich, 1}, requested);
  EXPECT_THAT(missing, testing::UnorderedElementsAre(u"Info", u"pager", u"tsHomeDir"));

  schema.Learn(missing, std::vector{Definition(u"info", u"2.5.5.12"), Definition(u"pager", u"2.5.5.12")});
  const ldap::Entry later = EntryWith(requested);
  EXPECT_TRUE(schema.Missing({&later, 1}, requested).empty());
  EXPECT_EQ(schema.TypeOf(u"INFO"), CaseIgnoreString);
  EXPECT_EQ(schema.TypeOf(u"tsHomeDir"), ProviderSpecific);
}

TEST(Schema, TypesBySyntax) {
  const std::tuple<TextView, TextView, ValueType> cases[] = {
      {u"2.5.5.1", u"2b0c0287731c00854a", Dn},
      {u"2.5.5.7", u"2a864886f7140101010b", DnWithBinary},
      {u"2.5.5.7", u"56060102050b1d", CaseIgnoreString},
      {u"2.5.5.8", u"", Boolean},
      {u"2.5.5.11", u"", UtcTime},
      {u"2.5.5.16", u"", LargeInteger},
      {u"2.5.5.17", u"", OctetString},
      {u"2.5.5.18", u"", ProviderSpecific},
      {u"", u"", ProviderSpecific},
  };
  for (const auto& [syntax, objectClass, type] : cases) {
    Schema schema;
    schema.Learn({}, std::vector{Definition(u"custom", syntax, objectClass)});
    EXPECT_EQ(schema.TypeOf(u"custom"), type) << ToUtf8(syntax);
  }
}

}  // namespace
}  // namespace vekt::directory
