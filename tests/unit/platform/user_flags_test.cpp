/*
 * Checks how the right to change a password is denied and allowed through entries in an object's
 * DACL, and how a null DACL is edited. Descriptors are written as short SDDL, edited in place and
 * compared entry by entry.
 */
#include "platform/directory/user_flags.h"

#include <gtest/gtest.h>

#include "base/sddl.h"
#include "platform/directory/object_security.h"

namespace vekt {
namespace {

/// SDDL in which "#" stands for the change-password right.
SecurityDescriptor Descriptor(TextView sddl) {
  return ParseSddl(ReplaceAll(sddl, u"#", u"CR;ab721a53-1e2f-11d0-9819-00aa0040529b;")).value();
}

TEST(UserFlags, ChangingThePasswordIsDeniedOnlyToBothTrustees) {
  const auto denies = [](TextView sddl) { return DeniesPasswordChange(*Descriptor(sddl).dacl); };
  // An inherited grant doesn't undo the two denials, but inherit-only denials, as in the last
  // case, don't apply to the object itself.
  EXPECT_TRUE(denies(u"D:(OD;;#;PS)(OD;;#;WD)(OA;ID;#;WD)"));
  EXPECT_FALSE(denies(u"D:(OD;;#;WD)(OA;;#;PS)"));
  EXPECT_FALSE(denies(u"D:(OD;;#;PS)"));
  EXPECT_FALSE(denies(u"D:(OD;CIIO;#;PS)(OD;CIIO;#;WD)"));
}

TEST(UserFlags, DenyingAndAllowingKeepOtherEntriesAndTheOrder) {
  Acl dacl = *Descriptor(u"D:(A;;RC;;;AU)(OA;;#;WD)(OA;;#;BA)(OA;;#;PS)(OA;ID;#;WD)").dacl;
  SetPasswordChangeDenied(dacl, true);
  EXPECT_EQ(dacl, Descriptor(u"D:(OD;;#;PS)(OD;;#;WD)(A;;RC;;;AU)(OA;;#;BA)(OA;ID;#;WD)").dacl);
  // The grants go after the other explicit entries but before the inherited one.
  SetPasswordChangeDenied(dacl, false);
  EXPECT_EQ(dacl, Descriptor(u"D:(A;;RC;;;AU)(OA;;#;BA)(OA;;#;WD)(OA;;#;PS)(OA;ID;#;WD)").dacl);
}

TEST(ObjectSecurity, EditingANullDaclLocksNobodyElseOut) {
  SecurityDescriptor descriptor = Descriptor(u"D:NO_ACCESS_CONTROL");
  EXPECT_FALSE(EditDacl(descriptor, [](Acl&) {}));
  EXPECT_TRUE(descriptor.HasNullDacl());
  // A null DACL lets everyone in, so a real change must first spell that out as full access for
  // WD; otherwise the two denials would stand alone and shut out all others.
  EXPECT_TRUE(EditDacl(descriptor, [](Acl& dacl) { SetPasswordChangeDenied(dacl, true); }));
  EXPECT_EQ(descriptor, Descriptor(u"D:(OD;;#;PS)(OD;;#;WD)(A;;0xf01ff;;;WD)"));
}

}  // namespace
}  // namespace vekt
