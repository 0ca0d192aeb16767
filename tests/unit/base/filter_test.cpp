/*
 * Checks the escaping of filter values and the normalizing of whole filters. NormalizeFilter
 * leaves a standard filter as it is, rewrites a loose one to standard form, and gives nullopt for
 * one that it can't read.
 */
#include "base/filter.h"

#include <gtest/gtest.h>

namespace vekt {
namespace {

TEST(Filter, EscapesValues) {
  EXPECT_EQ(EscapeLdapFilterValue(u"a(b)*\\c é"), uR"(a\28b\29\2a\5cc é)");
  // The explicit length keeps the final NUL, at which a plain literal would end.
  EXPECT_EQ(EscapeLdapFilterValueWithSpaces(Text(u"a \\2a\0", 6)), uR"(a\20\5c2a\00)");
  EXPECT_EQ(EscapeLdapFilterBytes(Bytes{0x01, 0xAB}), uR"(\01\ab)");
  EXPECT_EQ(EqualityClauses(u"cn", Texts{u"a", u"*)"}), uR"x((cn=a)(cn=\2a\29))x");
}

TEST(Filter, StandardFiltersStay) {
  // The first = ends the attribute name, so later signs such as =, & and ! are plain text. Spaces
  // inside a value are kept as well.
  for (const TextView filter : {u"(&(a=b)(|(c=*)(d=x*y*))(!(e<=1)))", u"(a=)", u"(a= b )", u"(a=b=c&d|!e)", u"(&(a=b))",
                                u"(a:1.2.840.113556.1.4.803:=2)", u"(a;binary~=\\2a\\5C😀)"}) {
    EXPECT_EQ(NormalizeFilter(filter), filter) << ToUtf8(filter);
  }
}

TEST(Filter, LooseFormsBecomeStandard) {
  // Extra parentheses vanish and neighbouring filters are joined with &. A backslash before a
  // parenthesis, star or backslash escapes it, but before a comma it is itself a character and
  // becomes \5c. With >= a star is no wildcard, so it is escaped.
  const std::pair<TextView, TextView> cases[] = {
      {u"(!sAMAccountType=805306370)", u"(!(sAMAccountType=805306370))"},
      {u"primaryGroupID=513", u"(primaryGroupID=513)"},
      {u"&(a=b)(!c=*)", u"(&(a=b)(!(c=*)))"},
      {u"(((a=b)))", u"(a=b)"},
      {u"(&((a=b) (c=d)))", u"(&(a=b)(c=d))"},
      {u"(|((a=b)(c=d))(e=f))", u"(|(a=b)(c=d)(e=f))"},
      {u"(a=b)(c=d)", u"(&(a=b)(c=d))"},
      {u" ( & ( a =b)\n( ! (c=d) ) ) ", u"(&(a=b)(!(c=d)))"},
      {u"(&(cn=Ann (HR))(a=b))", uR"((&(cn=Ann \28HR\29)(a=b)))"},
      {uR"((member=CN=Lee\, Ann))", uR"((member=CN=Lee\5c, Ann))"},
      {uR"((a=\(\*\\2a))", uR"((a=\28\2a\5c2a))"},
      {u"(a=**b**)", u"(a=*b*)"},
      {u"(a>=*)", uR"((a>=\2a))"},
  };
  for (const auto& [loose, standard] : cases) EXPECT_EQ(NormalizeFilter(loose), standard) << ToUtf8(loose);
}

TEST(Filter, MalformedFiltersAreRefused) {
  for (const TextView bad : {u"", u" ", u"()", u"(&)", u"(a)", u"(=b)", u"(>=b)", u"(a=b", u"(a=b))", u"a=(b",
                             u"(a=b)x", u"(&(a=b)", u"(&(a)(b=c))", u"(!(a=b)(c=d))", u"(a b=c)"}) {
    EXPECT_EQ(NormalizeFilter(bad), std::nullopt) << ToUtf8(bad);
  }
  // Three redundant pairs of parentheses are unwrapped above, but nesting this deep is refused; a
  // recursive parser without a limit could exhaust the stack.
  EXPECT_EQ(NormalizeFilter(Text(100'000, u'(') + u"a=b" + Text(100'000, u')')), std::nullopt);
  EXPECT_EQ(NormalizeFilter(Text(100'000, u'!') + u"a=b"), std::nullopt);
}

}  // namespace
}  // namespace vekt
