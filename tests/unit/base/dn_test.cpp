/*
 * Escapes, splits and compares distinguished names, with commas, slashes and backslashes placed
 * where a plain search would cut them wrongly.
 */
#include "base/dn.h"

#include <gtest/gtest.h>

namespace vekt {
namespace {

TEST(Dn, EscapesSlashesOnce) {
  EXPECT_EQ(EscapeADsPath(u"OU=Sales/East,DC=corp"), u"OU=Sales\\2FEast,DC=corp");
  // The escaped slash becomes \2F and the existing \2F stays. In \\/ the backslashes escape each
  // other, so the slash is bare and gets its own escape.
  EXPECT_EQ(EscapeADsPath(uR"(CN=a\/b\2Fc\\/d\)"), uR"(CN=a\2Fb\2Fc\\\2Fd\)");
}

TEST(Dn, FindsTheDomainAndContainer) {
  EXPECT_EQ(GetDomainPartOfDN(uR"(CN=a\,DC=x,OU=b\\,dc=corp,DC=com)"), u"dc=corp,DC=com");
  // The first component is passed over, so a domain's own name yields its parent.
  EXPECT_EQ(GetDomainPartOfDN(u"DC=corp,DC=com"), u"DC=com");
  EXPECT_EQ(GetDomainPartOfDN(u"CN=Ann,OU=Sales"), std::nullopt);
  EXPECT_EQ(GetContainerPartOfDN(u"CN=Ann,CN=Users,DC=corp"), u"CN=Users,DC=corp");
  EXPECT_EQ(GetContainerPartOfDN(u"CN=Ann,OU=Sales,DC=corp"), std::nullopt);
  EXPECT_TRUE(IsDNInDomain(u"dc=CORP,dc=com", u"CN=Ann,OU=Sales,DC=corp,DC=com"));
  EXPECT_FALSE(IsDNInDomain(u"DC=corp,DC=com", u"CN=Ann,DC=child,DC=corp,DC=com"));
  EXPECT_EQ(DnsNameOfDN(u"DC=host,CN=MicrosoftDNS,DC=corp, dc=com"), u"corp.com");
  EXPECT_EQ(DNOfDnsName(u"corp.com."), u"DC=corp,DC=com");
}

TEST(Dn, AnyValueSurvivesAsOneComponent) {
  for (const TextView value : {u"Lee, Ann", u" a+b=c ", u"#1;<\"x\">", u"end\\", u"x\nDEL:1", u"\\41 é😀"}) {
    const Text rdn = u"CN=" + EscapeRdnValue(value);
    EXPECT_EQ(SplitDN(rdn + u",DC=corp"), (Texts{rdn, u"DC=corp"}));
    EXPECT_EQ(FirstRdnValue(rdn + u",DC=corp"), value);
  }
  EXPECT_EQ(EscapeRdnValue(u" a, b\n "), uR"(\ a\, b\0A\ )");
  // \C3\A9 are the two UTF-8 bytes of one character, so escapes must be gathered before decoding.
  EXPECT_EQ(FirstRdnValue(uR"(CN=\C3\A9\2C\,x)"), u"é,,x");
  EXPECT_EQ(ParentDN(u"DC=com"), u"");
}

}  // namespace
}  // namespace vekt
