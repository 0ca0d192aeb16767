#include "permissions/delegation_template.h"

#include <gmock/gmock.h>

#include "base/sddl.h"

namespace vekt {
namespace {

using enum RowCode;
using enum TemplateRow::Operation;
using Results = std::vector<RowResult>;

constexpr TextView kTrustee = u"S-1-5-11";
constexpr AccessMask kAny = AceTemplate::kAnyMask;
const Text kMember = u"{bf9679c0-0de6-11d0-a285-00aa003049e2}";
const Text kGroup = u"{BF967A9C-0DE6-11D0-A285-00AA003049E2}";

/// From SDDL, in which "AU" is the trustee.
Acl Dacl(TextView entries) { return *ParseSddl(Concat(u"D:", entries)).value().dacl; }

TemplateRow Adding(uint32_t type, AccessMask mask, std::optional<Text> permission = {},
                   std::optional<Text> applies = {}) {
  return {Add, {.mask = mask, .type = type, .permissionGuid = permission, .appliesGuid = applies}};
}

/// The type of each entry, with a "+" before those of the trustee.
std::string Layout(const Acl& dacl) {
  std::string layout;
  for (const Ace& ace : dacl) {
    layout += (ace.trustee.ToString() == kTrustee ? " +" : " ") + std::to_string(std::to_underlying(ace.type));
  }
  return layout.substr(1);
}

TEST(DelegateTemplate, PlacesEachKindAfterTheOldEntriesOfItsKind) {
  const std::vector rows = {Adding(5, 0x20, kMember), Adding(0, 0x4), Adding(6, 0x10, kMember), Adding(1, 0x40)};
  const Text allowObject = Concat(u"(OA;;RP;", kMember.substr(1, 36), u";;WD)");
  const Text denyObject = Concat(u"(OD;;WP;", kMember.substr(1, 36), u";;WD)");
  const std::pair<Text, std::string> cases[] = {
      {u"", "+1 +6 +0 +5"},
      {u"(D;;CC;;;WD)(A;;CC;;;WD)" + allowObject + u"(A;ID;CC;;;WD)", "1 +1 +6 0 +0 5 +5 0"},
      {denyObject + u"(A;;CC;;;WD)(D;;CC;;;WD)", "+1 6 +6 0 1 +0 +5"},
      {u"(D;ID;CC;;;WD)(A;ID;CC;;;WD)", "+1 +6 +0 +5 1 0"},
      // Only flags of exactly "inherited" mark the boundary.
      {u"(A;CIID;CC;;;WD)", "+1 +6 0 +0 +5"},
  };
  for (const auto& [before, layout] : cases) {
    Delegated after = DelegateTemplate(Dacl(before), rows, kTrustee);
    EXPECT_EQ(Layout(after.dacl), layout);
    EXPECT_EQ(after.results, (Results{{3, Done}, {2, Done}, {1, Done}, {0, Done}}));
    std::erase_if(after.dacl, [](const Ace& ace) { return ace.trustee.ToString() == kTrustee; });
    EXPECT_EQ(after.dacl, Dacl(before));
  }
}

TEST(DelegateTemplate, GivesAnObjectEntryTheGuidsThatItsRowNames) {
  const auto guidsOf = [](const TemplateRow& row) {
    const Ace ace = DelegateTemplate({}, {row}, kTrustee).dacl.at(0);
    return std::pair(ace.objectType, ace.inheritedObjectType);
  };
  const std::optional<Guid> none, zero = Guid(), member = Guid::Parse(kMember), group = Guid::Parse(kGroup);

  EXPECT_EQ(guidsOf(Adding(5, 1, kMember)), std::pair(member, none));
  EXPECT_EQ(guidsOf(Adding(6, 1, {}, kGroup)), std::pair(none, group));
  EXPECT_EQ(guidsOf(Adding(5, 1, kMember, kGroup)), std::pair(member, group));
  EXPECT_EQ(guidsOf(Adding(5, 1)), std::pair(zero, zero));
  EXPECT_EQ(guidsOf(Adding(5, 1, zero->ToString())), std::pair(zero, zero));
  EXPECT_EQ(guidsOf(Adding(0, 1, u"unread", kGroup)), std::pair(none, none));
}

TEST(DelegateTemplate, AddsNothingForARowThatCannotBecomeAnEntry) {
  const Acl before = Dacl(u"(A;;CC;;;WD)");
  const std::pair<TemplateRow, TextView> cases[] = {
      {Adding(5, 1, u"{broken}", kGroup), kTrustee},
      {Adding(6, 1, kMember, u"{broken}"), kTrustee},
      {Adding(5, 1, kMember.substr(1, 36)), kTrustee},
      {Adding(2, 1), kTrustee},
      {Adding(0x100, 1), kTrustee},
      {Adding(0, 1), u"no SID"},
  };
  for (const auto& [row, trustee] : cases) {
    const Delegated after = DelegateTemplate(before, {row}, trustee);
    EXPECT_EQ(after.dacl, before);
    EXPECT_EQ(after.results, (Results{{0, NotCreated}}));
  }
}

TEST(DelegateTemplate, RefusesTheEntryThatAFullDaclHasNoRoomFor) {
  // Each entry takes 20 bytes, so there is room for one more.
  const Acl before(3275, Dacl(u"(A;;CC;;;WD)").at(0));
  const Delegated after = DelegateTemplate(before, {Adding(1, 1), Adding(1, 2)}, kTrustee);

  EXPECT_EQ(after.results, (Results{{0, Done}, {1, NotCreated}}));
  EXPECT_EQ(after.dacl.size(), before.size() + 1);
  EXPECT_TRUE(AclToBytes(after.dacl).has_value());
}

TEST(DelegateTemplate, MatchesRowsWithTheTrusteesEntriesOnly) {
  constexpr TextView kBefore = u"(D;;CC;;;AU)(A;;CC;;;WD)(A;;CC;;;AU)(A;CI;CC;;;AU)(A;;DC;;;AU)";
  const struct {
    TemplateRow row;
    TextView after;
    Results results;
  } cases[] = {
      {{Add, {.mask = 1}}, kBefore, {{0, AlreadyPresent}}},
      {{Other, {.mask = 1}}, kBefore, {{0, AlreadyPresent}}},
      {{Other, {.mask = 4}}, kBefore, {}},
      {{Delete, {.mask = 3}}, kBefore, {{0, NotFound}}},
      {{Delete, {.mask = kAny, .appliesGuid = kGroup}}, kBefore, {{0, NotFound}}},
      {{Delete, {.mask = 1}}, u"(D;;CC;;;AU)(A;;CC;;;WD)(A;CI;CC;;;AU)(A;;DC;;;AU)", {{0, Done}}},
      {{Delete, {.mask = kAny}}, u"(D;;CC;;;AU)(A;;CC;;;WD)", {{0, Done}, {0, Done}, {0, Done}}},
  };
  for (const auto& expected : cases) {
    const Delegated after = DelegateTemplate(Dacl(kBefore), {expected.row}, u"s-1-5-11");
    EXPECT_EQ(after.dacl, Dacl(expected.after)) << "case " << &expected - cases;
    EXPECT_EQ(after.results, expected.results) << "case " << &expected - cases;
  }
}

TEST(DelegateTemplate, ReplacesAnEntryAndPassesUnknownOnesThrough) {
  const Ace opaque{.type = AceType{0x7F}, .extra = {1, 2, 3, 4}};
  const Acl before = {opaque, Dacl(u"(A;;CC;;;AU)").at(0)};
  const std::vector<TemplateRow> rows = {{Delete, {.mask = 1}}, {Add, {.mask = 1, .flags = kContainerInherit}}};

  const Delegated after = DelegateTemplate(before, rows, kTrustee);

  EXPECT_EQ(after.dacl, (Acl{opaque, Dacl(u"(A;CI;CC;;;AU)").at(0)}));
  EXPECT_EQ(after.results, (Results{{0, Done}, {1, Done}}));
}

}  // namespace
}  // namespace vekt
