#include "grouppolicy/wql_filter.h"

#include <gtest/gtest.h>

namespace vekt {
namespace {

TEST(WqlFilter, ReadsWellFormedAndDamagedValues) {
  EXPECT_EQ(ParseWQLFilter(u"[a.b;{F1};0]"), (WqlFilter{u"a.b", u"{F1}", u"0"}));
  EXPECT_EQ(ParseWQLFilter(u"[a;b;c;d]"), (WqlFilter{u"a", u"b;c", u"d"}));
  EXPECT_EQ(ParseWQLFilter(u"[a;b]"), (WqlFilter{u"a", u"b]", u"b"}));
  EXPECT_EQ(ParseWQLFilter(u";"), WqlFilter());
  EXPECT_EQ(ParseWQLFilter(u"[a.b]"), std::nullopt);
}

}  // namespace
}  // namespace vekt
