/*
 * Parses SDDL and writes it back in one fixed form. Each accepted text must give the expected
 * spelling, and that spelling must parse to an equal descriptor; each malformed text must give its
 * own error code and no partial result.
 */
#include "base/sddl.h"

#include <gtest/gtest.h>

namespace vekt {
namespace {

// The two domains differ, to show that EA, with RID 519, is sought in the forest root, but DA,
// with RID 512, in the domain itself.
const AliasDomains kChildDomain{.domain = Sid(5, {21, 1, 2, 3}), .forestRoot = Sid(5, {21, 7, 8, 9})};

TEST(Sddl, IsWrittenAsWindowsWritesIt) {
  // Parts, flags and rights may come in any order but are written in one. FR and FX together have
  // no name and become 0x1200a9. The numbers 16 and 020, which is octal, both mean RP.
  const std::pair<TextView, TextView> cases[] = {
      {u"D:(A;;RPWPCRCCDCLCLORCWOWDSDDTSW;;;DA)", u"D:(A;;CCDCLCSWRPWPDTLOCRSDRCWDWO;;;DA)"},
      {u"D:AIP(A;IDCIOI;0x1F01FF;;;S-1-5-18)", u"D:PAI(A;OICIID;FA;;;SY)"},
      {u"D:(A;;FRFX;;;BU)(A;;GRGWGXSD;;;CO)(D;;0;;;WD)", u"D:(A;;0x1200a9;;;BU)(A;;SDGXGWGR;;;CO)(D;;;;;WD)"},
      {u"D:(A;;CCDCLCSWRPWPSDRCWDWO;;;AU)(A;;16;;;AU)(A;;020;;;AU)", u"D:(A;;KA;;;AU)(A;;RP;;;AU)(A;;RP;;;AU)"},
      {u"S:(ML;;0x1;;;LW) D: (oa;;cr;;;ba) G:S-1-5-32-545O:BA", u"O:BAG:BUD:(A;;CR;;;BA)S:(ML;;NW;;;LW)"},
      {u"O:S-1-5-21-7-8-9-519G:S-1-5-21-1-2-3-519", u"O:EAG:S-1-5-21-1-2-3-519"},
      {u"O:S-1-5-21-7-8-9-512G:S-1-5-21-1-2-3-512", u"O:S-1-5-21-7-8-9-512G:DA"},
  };
  for (const auto& [given, written] : cases) {
    const SecurityDescriptor descriptor = ParseSddl(given, kChildDomain).value();
    EXPECT_EQ(ToUtf8(ToSddl(descriptor, kChildDomain).value()), ToUtf8(written));
    EXPECT_EQ(ParseSddl(written, kChildDomain), descriptor);
  }
}

TEST(Sddl, MalformedTextIsRefusedWhole) {
  const std::pair<TextView, Code> cases[] = {
      {u"X", win32::kInvalidParameter},
      {u"(A;;FA;;;SY)", win32::kInvalidParameter},
      {u"D:D:", win32::kInvalidParameter},
      {u":::", win32::kInvalidParameter},
      {u"O:", win32::kInvalidSid},
      {u"O:DA", win32::kNoneMapped},
      {u"D:(A;;FA;;;S-1-5-x)", win32::kInvalidSid},
      {u"D:(A;;FA;;;SY", win32::kInvalidAcl},
      {u"D:(A;;FA;;SY)", win32::kInvalidAcl},
      {u"D:(A;;FA;;;SY)A;;FA;;;BA)", win32::kInvalidAcl},
      {u"D:(Q;;FA;;;SY)", win32::kInvalidAcl},
      {u"D:(A;C;FA;;;SY)", win32::kInvalidAcl},
      {u"D:(A;;0x100000000;;;SY)", win32::kInvalidAcl},
      {u"D:(OA;;CR;ab721a53;;SY)", win32::kInvalidAcl},
      {u"D:(A;;CR;ab721a53-1e2f-11d0-9819-00aa0040529b;;SY)", win32::kInvalidAcl},
      {u"D:NO_ACCESS_CONTROL(D;;FA;;;WD)", win32::kInvalidAcl},
  };
  // No domains are passed, so DA is a known alias that can't be mapped to a SID.
  for (const auto& [sddl, code] : cases) EXPECT_EQ(StatusOf(ParseSddl(sddl)).code(), code) << ToUtf8(sddl);
}

}  // namespace
}  // namespace vekt
