/*
 * Runs MatchACEWithTemplate over a table of entries and templates, each once under AllBits and
 * once under AnyBit. A match needs the same sense, allow or deny, fitting GUIDs, and a mask that
 * fits under the chosen mode.
 */
#include "core/ace_template.h"

#include <gtest/gtest.h>

namespace vekt {
namespace {

const Text kMember = u"{bf9679c0-0de6-11d0-a285-00aa003049e2}";
const Text kGroup = u"{BF967A9C-0DE6-11D0-A285-00AA003049E2}";
constexpr AccessMask kAny = AceTemplate::kAnyMask;

TEST(AceTemplate, MatchesByMaskSenseAndGuids) {
  // Has no GUIDs, so its mask must be equal or kAnyMask: a template mask of 0x4 fails against 0x14
  // in both modes.
  const Ace plain{.mask = 0x14};
  const Ace denial{.type = AceType::DenyObject, .mask = 0x14, .objectType = Guid::Parse(kMember)};
  // Names both a right and a class, and accepts partial masks. Against 0x14, the template mask
  // 0x10 is wholly contained, 0x30 only overlaps and 0x20 shares nothing.
  const Ace forGroups{.type = AceType::AllowObject,
                      .mask = 0x14,
                      .objectType = Guid::Parse(kMember),
                      .inheritedObjectType = Guid::Parse(kGroup)};
  // Type 0x100 would become 0, an allowing entry, if cut to a byte. GUIDs are not treated alike:
  // an entry without a right matches a template that names one, but an entry without a class does
  // not. A template that leaves out a GUID named by the entry never matches.
  const struct {
    const char* what;
    Ace ace;
    AceTemplate wanted;
    bool withAllBits;
    bool withAnyBit;
  } cases[] = {
      {"object type of the same sense", plain, {.mask = 0x14, .type = 5, .flags = 2}, true, true},
      {"other sense", plain, {.mask = 0x14, .type = 1}, false, false},
      {"type beyond a byte", plain, {.mask = 0x14, .type = 0x100}, false, false},
      {"audit entry", {.type = AceType::Audit, .mask = 0x14}, {.mask = 0x14, .type = 2}, false, false},
      {"part of a plain mask", plain, {.mask = 0x4}, false, false},
      {"any mask", plain, {.mask = kAny}, false, true},
      {"right that the entry does not name", plain, {.mask = 0x14, .permissionGuid = kMember}, true, true},
      {"class that the entry does not name", plain, {.mask = 0x14, .appliesGuid = kGroup}, false, false},
      {"right in lower case", denial, {.mask = 0x14, .type = 1, .permissionGuid = kMember}, true, true},
      {"other right", denial, {.mask = 0x14, .type = 6, .permissionGuid = kGroup}, false, false},
      {"no right", denial, {.mask = 0x14, .type = 6}, false, false},
      {"part of the mask", forGroups, {0x10, 5, 0, kMember, kGroup}, true, true},
      {"overlapping mask", forGroups, {0x30, 5, 0, kMember, kGroup}, false, true},
      {"disjoint mask", forGroups, {0x20, 5, 0, kMember, kGroup}, false, false},
      {"other class", forGroups, {0x14, 5, 0, kMember, kMember}, false, false},
      {"no class", forGroups, {0x14, 5, 0, kMember}, false, false},
  };
  for (const auto& [what, ace, wanted, withAllBits, withAnyBit] : cases) {
    EXPECT_EQ(MatchACEWithTemplate(wanted, ace, MaskMatch::AllBits), withAllBits) << what;
    EXPECT_EQ(MatchACEWithTemplate(wanted, ace, MaskMatch::AnyBit), withAnyBit) << what;
  }
}

}  // namespace
}  // namespace vekt
