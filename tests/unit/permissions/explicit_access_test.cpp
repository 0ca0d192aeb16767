/*
 * Checks how a list of access wishes becomes one DACL, comparing each result with a DACL parsed
 * from SDDL.
 */
#include "permissions/provisioning/explicit_access.h"

#include <gtest/gtest.h>

#include "base/sddl.h"

namespace vekt {
namespace {

using enum AccessMode;

const Sid kUsers = well_known::Users();
const Sid kAll = well_known::Everyone();

// Rights add up per trustee and mode (1 | 4 = 0x5), and denials precede grants. Set drops the
// trustee's earlier grants and denials, while Revoke drops the grants and leaves the denial
// standing.
TEST(ExplicitAccess, MergesEachTrusteesWishesInOrder) {
  const std::pair<std::vector<ExplicitAccess>, TextView> cases[] = {
      {{{Grant, 1, kUsers}, {Grant, 2, kAll}, {Grant, 4, kUsers}}, u"D:(A;;0x5;;;BU)(A;;0x2;;;WD)"},
      {{{Grant, 1, kAll}, {Deny, 2, kUsers}, {Deny, 4, kUsers}}, u"D:(D;;0x6;;;BU)(A;;0x1;;;WD)"},
      {{{Grant, 1, kUsers}, {Deny, 2, kUsers}, {Deny, 2, kAll}, {Set, 4, kUsers}}, u"D:(D;;0x2;;;WD)(A;;0x4;;;BU)"},
      {{{Grant, 1, kUsers}, {Deny, 2, kUsers}, {Grant, 1, kAll}, {Revoke, 0, kUsers}}, u"D:(D;;0x2;;;BU)(A;;0x1;;;WD)"},
      {{{None, 1, kUsers}}, u"D:"},
  };
  for (const auto& [wishes, sddl] : cases) {
    EXPECT_EQ(MergeExplicitAccess(wishes).value(), ParseSddl(sddl).value().dacl) << ToUtf8(sddl);
  }
  // An unknown mode fails the whole merge, whereas None merely adds no entry.
  EXPECT_EQ(StatusOf(MergeExplicitAccess({{AccessMode{5}, 1, kUsers}})), win32::kInvalidParameter);
}

}  // namespace
}  // namespace vekt
