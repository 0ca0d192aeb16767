#include "management/relative_name.h"

#include <gtest/gtest.h>

namespace vekt {
namespace {

TEST(RelativeName, KeepsEscapesAndEscapesWhatIsStillSpecial) {
  const std::pair<TextView, std::string_view> cases[] = {
      {u"Ann Lee", "CN=Ann Lee"},
      {u"x,OU=Elsewhere", R"(CN=x\,OU\=Elsewhere)"},
      {u"a+b;<c>\"", R"(CN=a\+b\;\<c\>\")"},
      {uR"(Lee\, Ann\2C Jr, III)", R"(CN=Lee\, Ann\2C Jr\, III)"},
      {uR"(a\\,b)", R"(CN=a\\\,b)"},
      {uR"(sales\north\)", R"(CN=sales\\north\\)"},
      {u" #a b ", R"(CN=\ \#a b\ )"},
      {uR"(a\ )", R"(CN=a\ )"},
      {u"a\nb", R"(CN=a\0Ab)"},
  };
  for (const auto& [name, expected] : cases) EXPECT_EQ(ToUtf8(RelativeName(u"CN", name)), expected);
}

}  // namespace
}  // namespace vekt
