#include "search/views/dial_in_texts.h"

#include <gtest/gtest.h>

namespace vekt {
namespace {

TEST(DialInTexts, ARouteShowsItsPrefixAsAMask) {
  const std::pair<TextView, const char*> cases[] = {
      {u"10.0.0.0/8 0.0.0.0 1", "10.0.0.0,255.0.0.0"}, {u"10.0.0.0/2/0 0.0.0.0 1", "10.0.0.0,255.255.240.0"},
      {u"0.0.0.0/0 0.0.0.0 1", "0.0.0.0,0.0.0.0"},     {u"10.0.0.1/40 0.0.0.0 1", "10.0.0.1,255.255.255.255"},
      {u"10.0.0.1/-3 0.0.0.0 1", "10.0.0.1,0.0.0.0"},  {u"10.0.0.0/8", "10.0.0.0"},
      {u"10.0.0.0 0.0.0.0 1", "10.0.0.0 0.0.0.0 1"},
  };
  for (const auto& [route, shown] : cases) EXPECT_EQ(ToUtf8(FormatFramedRoute(route)), shown);
}

}  // namespace
}  // namespace vekt
