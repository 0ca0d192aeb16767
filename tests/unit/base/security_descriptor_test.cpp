/*
 * Reads security descriptors and access lists from bytes and from SDDL, and checks that both ways
 * give equal values. One sample, held in both forms, serves the comparison with another encoder
 * and the damage test. The other tests build small descriptors or lists to pin down control bits,
 * entries that are kept unread, the size limit and the order of entries.
 */
#include "base/security_descriptor.h"

#include <gtest/gtest.h>

#include "base/sddl.h"

namespace vekt {
namespace {

const AliasDomains kDomain{.domain = Sid(5, {21, 1, 2, 3})};

// Mixes object and plain entries, inherited entries, a protected DACL and a SACL, so that one
// comparison covers them together.
constexpr TextView kSample =
    u"O:DAG:DUD:PAI(OD;;CR;ab721a53-1e2f-11d0-9819-00aa0040529b;;WD)"
    u"(OA;CIIO;RPWP;bf967a68-0de6-11d0-a285-00aa003049e2;bf967aba-0de6-11d0-a285-00aa003049e2;S-1-5-21-1-2-3-1104)"
    u"(A;CIID;LCRPLORC;;;EA)S:AI(OU;SA;WP;;bf967aa5-0de6-11d0-a285-00aa003049e2;WD)";

/// The same descriptor, as Samba encodes it.
Bytes SampleBytes() {
  return *HexStringToBytes(
      u"0100149c14000000300000004c0000007c0000000105000000000005150000000100000002000000030000000002000001050000"
      u"0000000515000000010000000200000003000000010200000400300001000000074028002000000002000000a57a96bfe60dd011"
      u"a28500aa003049e201010000000000010000000004009c0003000000060028000001000001000000531a72ab2f1ed011981900aa"
      u"0040529b010100000000000100000000050a48003000000003000000687a96bfe60dd011a28500aa003049e2ba7a96bfe60dd011"
      u"a28500aa003049e20105000000000005150000000100000002000000030000005004000000122400940002000105000000000005"
      u"1500000001000000020000000300000007020000");
}

TEST(SecurityDescriptor, ReadsSambasEncodingAndWritesItsEqual) {
  const SecurityDescriptor descriptor = SecurityDescriptor::FromBytes(SampleBytes()).value();
  EXPECT_EQ(ToSddl(descriptor, kDomain), kSample);
  EXPECT_EQ(ParseSddl(kSample, kDomain), descriptor);
  EXPECT_EQ(SecurityDescriptor::FromBytes(descriptor.ToBytes().value()), descriptor);
  // Whole descriptors are compared as values, because the order of their parts in the bytes is
  // free. A list has no such freedom, so the DACL must match byte for byte.
  EXPECT_TRUE(BytesToHexString(SampleBytes()).contains(BytesToHexString(AclToBytes(*descriptor.dacl).value())));
}

TEST(SecurityDescriptor, AbsentNullAndEmptyListsStayApart) {
  // Windows lets everyone in through a null DACL and nobody through an empty one, so confusing the
  // two would turn one into its opposite. The text must also come back exactly, since it alone
  // shows which case was read.
  const std::pair<TextView, TextView> cases[] = {
      {u"", u"0100008000000000000000000000000000000000"},
      {u"D:NO_ACCESS_CONTROL", u"0100048000000000000000000000000000000000"},
      {u"D:", u"01000480000000000000000000000000140000000200080000000000"},
      {u"D:P", u"01000490000000000000000000000000140000000200080000000000"},
      {u"D:AI", u"01000484000000000000000000000000140000000200080000000000"},
  };
  for (const auto& [sddl, hex] : cases) {
    EXPECT_EQ(BytesToHexString(ParseSddl(sddl).value().ToBytes().value()), hex);
    EXPECT_EQ(ToSddl(SecurityDescriptor::FromBytes(*HexStringToBytes(hex)).value()), sddl);
  }
}

TEST(SecurityDescriptor, PartsTravelWithTheirControlBits) {
  SecurityDescriptor descriptor = ParseSddl(u"O:BAG:BUD:P(A;;FA;;;SY)S:AI").value();
  EXPECT_EQ(ToSddl(descriptor.Only(kOwnerPart | kSaclPart)), u"O:BAS:AI");
  // Only the DACL is taken over, with its control bit: AI replaces P, and the empty list replaces
  // the entry for SY. The owner stays BA and the SACL stays AI, although the source has SY and P.
  descriptor.Assign(ParseSddl(u"O:SYD:AIS:P").value(), kDaclPart);
  EXPECT_EQ(ToSddl(descriptor), u"O:BAG:BUD:AIS:AI");
}

TEST(SecurityDescriptor, DamageGivesAnErrorOrAWholeValue) {
  const Bytes sample = SampleBytes();
  // The bound leaves out the full length, so each prefix tried here lacks at least one byte and
  // must be refused.
  for (size_t at = 0; at < sample.size(); ++at) {
    const Bytes truncated(sample.data(), sample.data() + at);
    ASSERT_EQ(StatusOf(SecurityDescriptor::FromBytes(truncated)).code(), win32::kInvalidSecurityDescriptor) << at;

    for (const uint8_t byte : {0x00, 0x03, 0x0F, 0xFF}) {
      Bytes damaged = sample;
      damaged[at] = byte;
      // A changed byte may still leave a readable descriptor. It must then be one that ToBytes can
      // write and FromBytes can read again.
      if (const Result<SecurityDescriptor> read = SecurityDescriptor::FromBytes(damaged)) {
        ASSERT_TRUE(SecurityDescriptor::FromBytes(read->ToBytes().value())) << at;
      }
    }
  }
}

TEST(Acl, ConditionalAndUnknownEntriesPassByteForByte) {
  const Bytes bytes = *HexStringToBytes(
      u"04002c0002000000"
      u"09031800ff011f0001010000000000010000000061727478"
      u"7f100c000102030405060708");
  const Acl acl = AclFromBytes(bytes).value();
  EXPECT_EQ(acl.at(0).trustee, well_known::Everyone());
  // An entry of unknown type is kept as raw bytes, so a list can be read, changed elsewhere and
  // written without losing it.
  EXPECT_TRUE(acl.at(1).IsOpaque());
  EXPECT_EQ(AclToBytes(acl), bytes);
  // The conversion to text fails as a whole instead of leaving entries out.
  EXPECT_EQ(StatusOf(ToSddl({.dacl = acl})).code(), win32::kInvalidAcl);
}

TEST(Acl, TheSizeFieldNeverWraps) {
  // An entry for Everyone takes 20 bytes: 8 for header and mask, 12 for the SID. With the 8-byte
  // list header, 3276 entries make 65528 bytes. One more makes 65548, which a 16-bit size field
  // would store as 12.
  Acl acl(3276, {.trustee = well_known::Everyone()});
  EXPECT_EQ(AclToBytes(acl).value().size(), 65528u);
  acl.push_back(acl.front());
  EXPECT_EQ(StatusOf(SecurityDescriptor{.dacl = acl}.ToBytes()).code(), win32::kInvalidAcl);
}

TEST(Acl, AnInsertedEntryTakesItsCanonicalPlace) {
  // The last sub-authority labels each entry, so that the final order can be read from the
  // trustees.
  const auto trustee = [](uint32_t rid) { return Sid(5, {21, 1, 2, 3, rid}); };
  Acl acl = {{.type = AceType::Deny, .trustee = trustee(1)},
             {.type = AceType::Allow, .trustee = trustee(2)},
             {.type = AceType::Allow, .flags = kInheritedAce, .trustee = trustee(3)}};
  // An explicit Allow goes behind the other explicit ones but before the inherited entry: 1, 2, 4,
  // 3.
  InsertInCanonicalOrder(acl, {.type = AceType::Allow, .trustee = trustee(4)});
  // An explicit Deny goes before the explicit Allows. Windows checks entries in order, so behind
  // them it could come too late to take effect.
  InsertInCanonicalOrder(acl, {.type = AceType::Deny, .trustee = trustee(5)});

  std::vector<uint32_t> order;
  for (const Ace& ace : acl) order.push_back(ace.trustee.subAuthorities().back());
  EXPECT_EQ(order, (std::vector<uint32_t>{5, 1, 2, 4, 3}));
}

TEST(Acl, GenericFileRightsAreMapped) {
  // For files, read is 0x120089 and execute is 0x1200A0, together 0x1200A9. The delete bit,
  // 0x10000, passes through unchanged.
  EXPECT_EQ(MapGenericFileRights(rights::kGenericRead | rights::kGenericExecute | rights::kDelete), 0x1300A9u);
}

}  // namespace
}  // namespace vekt
