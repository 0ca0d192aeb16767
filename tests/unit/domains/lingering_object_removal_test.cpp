#include "domains/lingering_object_removal.h"

#include <gtest/gtest.h>

#include "platform/directory/bind_path.h"

namespace vekt {
namespace {

TEST(LingeringObjectRemovalTest, ReplacesOneAttributeOfTheRootWithTheWholeValue) {
  const Text value = uR"(CN=NTDS Settings,CN=DC2,DC=corp:CN=Zoë\, (a/b)*,DC=corp)";
  const LingeringObjectRemoval removal(u"dc1.corp", value);

  const directory::BindPath path = directory::BindPath::Parse(removal.path).value();
  EXPECT_EQ(path.host, u"dc1.corp");
  EXPECT_EQ(path.port, ldap::kLdapPort);
  EXPECT_EQ(path.object, directory::kRootDse);
  ASSERT_EQ(removal.changes.size(), 1U);
  EXPECT_EQ(removal.changes[0].kind, Change::Kind::Replace);
  EXPECT_EQ(removal.changes[0].attribute, u"removeLingeringObject");
  EXPECT_TRUE(removal.changes[0].values == std::vector{Value(ToUtf8Bytes(value))});
}

}  // namespace
}  // namespace vekt
