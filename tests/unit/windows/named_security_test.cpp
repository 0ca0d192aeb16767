#include "platform/windows/named_security.h"

#include <gtest/gtest.h>

#include "base/sddl.h"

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

// For the same reason, a new folder's protection is checked in the descriptor that it is created with.
TEST(NamedSecurity, NewItemIsProtectedOnlyWhenAsked) {
  const Acl dacl = *ParseSddl(u"D:(A;OICI;FA;;;BA)(A;;FR;;;WD)").value().dacl;
  const struct {
    DaclProtection protection;
    SECURITY_DESCRIPTOR_CONTROL protectedBit;
  } cases[] = {
      {DaclProtection::Protected, SE_DACL_PROTECTED},
      {DaclProtection::Unprotected, 0},
      {DaclProtection::Unchanged, 0},
  };
  for (const auto& [protection, protectedBit] : cases) {
    const auto name = static_cast<int>(protection);
    Result<Bytes> descriptor = CreationDescriptor(dacl, protection);
    ASSERT_TRUE(descriptor) << name;
    ASSERT_TRUE(IsValidSecurityDescriptor(descriptor->data())) << name;
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    ASSERT_TRUE(GetSecurityDescriptorControl(descriptor->data(), &control, &revision)) << name;
    EXPECT_EQ(control & SE_DACL_PROTECTED, protectedBit) << name;
    EXPECT_TRUE(control & SE_DACL_PRESENT) << name;
    EXPECT_TRUE(control & SE_SELF_RELATIVE) << name;
    EXPECT_EQ(FromSystemDescriptor(descriptor->data()).value().dacl, dacl) << name;
  }
}

}  // namespace
}  // namespace vekt
