#include "platform/directory/bind_path.h"

#include <gtest/gtest.h>

namespace vekt::directory {
namespace {

using enum ldap::Protection;

TEST(BindPath, GivesTheEndpointAndTheObject) {
  const struct {
    TextView path;
    BindFlags flags;
    ldap::Endpoint endpoint;
    TextView object;
  } cases[] = {
      {u"LDAP://dc1/OU=a/b,DC=corp", 0x01, {u"dc1", 389, Negotiated}, u"OU=a/b,DC=corp"},
      {u"LDAP://dc1/", 0x41, {u"dc1", 389, Sealed}, u""},
      {u"LDAP://dc1", 0x03, {u"dc1", 636, Tls}, u""},
      {u"LDAP://dc1:636/RootDSE", 0xC1, {u"dc1", 636, Tls}, u"RootDSE"},
      {u"LDAP://dc1:389/DC=corp", 0x03, {u"dc1", 389, Tls}, u"DC=corp"},
      {u"LDAP://[::1]:50000/DC=corp", 0x81, {u"::1", 50000, Sealed}, u"DC=corp"},
      {u"GC://dc1/<SID=01>", 0x01, {u"dc1", 3268, Negotiated}, u"<SID=01>"},
      {u"GC://dc1", 0x03, {u"dc1", 3269, Tls}, u""},
      {u"GC://dc1:3269", 0x01, {u"dc1", 3269, Tls}, u""},
      {u"LDAP://rootDSE", 0x01, {u"", 389, Negotiated}, u"rootDSE"},
      {u"LDAP://OU=a/b,DC=corp", 0x01, {u"", 389, Negotiated}, u"OU=a/b,DC=corp"},
  };
  for (const auto& [text, flags, expected, object] : cases) {
    SCOPED_TRACE(ToUtf8(text));
    const std::optional<BindPath> path = BindPath::Parse(text);
    ASSERT_TRUE(path);
    const ldap::Endpoint endpoint = path->ToEndpoint(flags);
    EXPECT_EQ(ToUtf8(endpoint.host), ToUtf8(expected.host));
    EXPECT_EQ(endpoint.port, expected.port);
    EXPECT_EQ(endpoint.protection, expected.protection);
    EXPECT_EQ(ToUtf8(path->object), ToUtf8(object));
  }
}

TEST(BindPath, RefusesWhatIsNotOneServer) {
  using namespace std::literals;
  for (const TextView path : {u"DC=corp"sv, u"WinNT://corp"sv, u"LDAP:///DC=corp"sv, u"LDAP://:636/DC=corp"sv,
                              u"LDAP://dc1:/"sv, u"LDAP://dc1:65925/"sv, u"LDAP://dc1 dc2/"sv, u"LDAP://dc1,dc2/"sv,
                              u"LDAP://dc1\0.evil/"sv, u"LDAP://[::1/"sv, u"LDAP://[::1]389/"sv}) {
    EXPECT_FALSE(BindPath::Parse(path)) << ToUtf8(path);
  }
}

TEST(BindPath, NamesOtherObjectsOfItsServer) {
  EXPECT_EQ(ToUtf8(BindPath::Parse(u"LDAP://dc1:636/DC=x")->PathOf(u"OU=a/b")), "LDAP://dc1:636/OU=a\\/b");
  EXPECT_EQ(ToUtf8(BindPath{.host = u"dc1"}.PathOf(uR"(OU=a\/b\\/c)")), R"(LDAP://dc1/OU=a\/b\\\/c)");
  EXPECT_EQ(ToUtf8(BindPath::Parse(u"GC://[::1]/DC=x")->PathOf(u"")), "GC://[::1]");
  EXPECT_EQ(ToUtf8(BindPath::Parse(u"LDAP://RootDSE")->PathOf(u"DC=x")), "LDAP://DC=x");
}

TEST(ToLdapName, UndoesOnlyWhatPathsAdd) {
  const std::pair<TextView, std::string_view> cases[] = {
      {uR"(OU=a/b\/c\2Fd\2fe)", "OU=a/b/c/d/e"},
      {uR"(CN=Lee\, Ann\0ADEL\\2F\\/\)", R"(CN=Lee\, Ann\0ADEL\\2F\\/\)"},
      {u"<guid={0A1B2C3D-0000-1111-2222-333344445555}>", "<GUID=0a1b2c3d-0000-1111-2222-333344445555>"},
      {u"<GUID=3d2c1b0a000011112222333344445555>", "<GUID=3d2c1b0a000011112222333344445555>"},
  };
  for (const auto& [object, name] : cases) EXPECT_EQ(ToUtf8(ToLdapName(object).value()), name);
  EXPECT_FALSE(ToLdapName(TextView(u"DC=a\0,DC=b", 10)));
}

}  // namespace
}  // namespace vekt::directory
