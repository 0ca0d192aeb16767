#include "platform/credentials.h"

#include <gtest/gtest.h>

namespace vekt {
namespace {

Text Filler(size_t length) { return Text(length, u'x'); }

TEST(Credentials, OnlyWhatAnAccountCouldHaveMayLogOn) {
  struct Case {
    Credentials credentials;
    bool couldLogOn;
  };
  const Case cases[] = {
      {{Concat(Filler(255), u"\\", Filler(256)), Filler(256)}, true},
      {{Concat(Filler(256), u"\\ann"), u"secret"}, false},
      {{Concat(u"EXAMPLE\\", Filler(257)), u"secret"}, false},
      {{u"EXAMPLE\\ann", Filler(257)}, false},
      // The domain holds no backslash, and what follows the first one is the name.
      {{Concat(u"EXAMPLE\\", Filler(250), u"\\", Filler(5)), u"secret"}, true},
      // A logon name may be as long as an account's name and a domain's together.
      {{Concat(Filler(256), u"@", Filler(255)), u"secret"}, true},
      {{Concat(Filler(257), u"@example.test"), u"secret"}, false},
      {{Concat(u"ann@", Filler(256)), u"secret"}, false},
      // The domain holds no "@", and what precedes the last one is the name.
      {{Concat(Filler(200), u"@", Filler(100), u"@example.test"), u"secret"}, false},
      {{Concat(Filler(100), u"@", Filler(100), u"@", Filler(200)), u"secret"}, true},
      // A bare name is an account's name, and an empty one is a wrong one.
      {{Filler(256), u"secret"}, true},
      {{Filler(257), u"secret"}, false},
      {{u"", u"secret"}, true},
      {{std::nullopt, Filler(70'000)}, true},
  };
  for (const auto& [credentials, couldLogOn] : cases) {
    EXPECT_EQ(credentials.CouldLogOn(), couldLogOn) << ToUtf8(credentials.user.value_or(u"the process")).size();
  }
}

}  // namespace
}  // namespace vekt
