#include "platform/windows/named_security.h"

#include <gtest/gtest.h>

namespace vekt {
namespace {

// Wine keeps the control bits of neither a file nor a key, and merges the parent's entries into every DACL written,
// so a write cannot be read back to show its protection there. What Windows is told is checked instead.
TEST(NamedSecurity, ProtectionTravelsAsTheFlagThatSaysSo) {
  const struct {
    SecurityParts parts;
    DaclProtection protection;
    SECURITY_INFORMATION told;
  } cases[] = {
      {kDaclPart, DaclProtection::Unchanged, 0x4},
      {kDaclPart, DaclProtection::Protected, 0x80000004},
      {kDaclPart, DaclProtection::Unprotected, 0x20000004},
      {kDefaultSecurityParts, DaclProtection::Protected, 0x80000007},
      {kOwnerPart, DaclProtection::Unchanged, 0x1},
  };
  for (const auto& [parts, protection, told] : cases) {
    EXPECT_EQ(SecurityInformationOf(parts, protection), told) << parts << " " << static_cast<int>(protection);
  }
}

}  // namespace
}  // namespace vekt
