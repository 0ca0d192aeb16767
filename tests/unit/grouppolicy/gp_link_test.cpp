#include "grouppolicy/gp_link.h"

#include <gtest/gtest.h>

namespace vekt {
namespace {

TEST(GpLink, TakesApartWhateverStandsBetweenBrackets) {
  const std::vector<LinkEntry> entries =
      GpLink(u"[LDAP://cn={X},dc=a,DC=b;2] [;;][;ldap://CN=y,DC=a;;13][LDAP://CN=z,DC=a;7][LDAP://CN=z,DC=a").Entries();
  ASSERT_EQ(entries.size(), 6U);
  EXPECT_EQ(entries[0].DN(), u"cn={X},dc=a,DC=b");
  EXPECT_EQ(entries[0].Domain(), u"dc=a,DC=b");
  EXPECT_EQ(entries[0].Option(), kLinkEnforced);
  EXPECT_EQ(entries[1].Domain(), std::nullopt);
  EXPECT_EQ(entries[2].path, u"");
  EXPECT_EQ(entries[3].DN(), u"CN=y,DC=a");
  EXPECT_EQ(entries[3].Option(), kLinkDisabled);
  EXPECT_EQ(entries[4].Option(), std::nullopt);
  EXPECT_EQ(entries[5].Option(), std::nullopt);
  EXPECT_TRUE(GpLink(u" ").Entries().empty());
}

TEST(GpLink, CutsWholeEntriesOnly) {
  const struct {
    Text before;
    Text after;
  } cases[] = {
      {u"[LDAP://CN=a,DC=b,DC=c;0][LDAP://cn=A,dc=B;1] [ldap://x;0]", u"[LDAP://CN=a,DC=b,DC=c;0] [ldap://x;0]"},
      {u"[LDAP://CN=a,DC=b][LDAP://other;2]", u"[LDAP://other;2]"},
      {u"[LDAP://CN=a,DC=b;0[LDAP://other;2]", u"[LDAP://other;2]"},
      {u"[LDAP://other;2][LDAP://CN=a,DC=b;10", u"[LDAP://other;2]"},
      {u"[LDAP://CN=a,DC=b;0]", u" "},
      {u"[LDAP://x;0] [LDAP://CN=a,DC=b;0] [LDAP://y;2]", u"[LDAP://x;0]  [LDAP://y;2]"},
      {u"[LDAP://x;0[LDAP://CN=a,DC=b;0]LDAP://y;2]", u"[LDAP://x;0][LDAP://y;2]"},
      {u"[LDAP://x;0] [LDAP://CN=a,DC=b;0]LDAP://y;2]", u"[LDAP://x;0] [LDAP://y;2]"},
  };
  for (const auto& [before, after] : cases) {
    const GpLink links(before);
    EXPECT_EQ(links.Without(links.Find(u"CN=a,DC=b").value()).value(), after);
  }
  EXPECT_FALSE(GpLink(u"[LDAP://CN=a,DC=b,DC=c;0][LDAP://CN=x,CN=a,DC=b;0]").Find(u"CN=a,DC=b"));
}

TEST(GpLink, RewritesOneDigit) {
  const GpLink links(u"[LDAP://CN=a,DC=b,DC=c;0] [LDAP://cn=A,dc=b;;1x]");
  EXPECT_EQ(links.WithOption(links.Find(u"CN=a,DC=b").value(), 3).value(),
            u"[LDAP://CN=a,DC=b,DC=c;0] [LDAP://cn=A,dc=b;;3x]");
}

}  // namespace
}  // namespace vekt
