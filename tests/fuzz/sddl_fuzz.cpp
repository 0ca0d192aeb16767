// Security descriptors as text.

#include "base/sddl.h"
#include "fuzz/target.h"

namespace vekt::fuzz {

std::vector<Bytes> Seeds() {
  return TextSeeds({
      u"O:DAG:S-1-5-21-1-2-3-513D:PARAI(D;NPIO;0x40;;;WD)(A;OICIID;FA;;;EA)",
      u"D:(OA;CI;RPWPCR;bf967a86-0de6-11d0-a285-00aa003049e2;bf967aba-0de6-11d0-a285-00aa003049e2;PS)(OD;;KR;;;BA)",
      u"d:no_access_control s:p (AU;SAFA;0777;;;S-1-0x100000000-1)(ML;;NWNR;;;LW)(SP;;12;;;S-1-17-1)",
  });
}

void Check(ByteView input) {
  // The two domains differ in their last number, so an alias resolved against the wrong one gives
  // another SID and fails the comparison.
  const AliasDomains domains{.domain = Sid(5, {21, 1, 2, 3}), .forestRoot = Sid(5, {21, 1, 2, 4})};
  const Result<SecurityDescriptor> descriptor = ParseSddl(AsText(input), domains);
  if (!descriptor) return;

  const Result<Text> withAliases = ToSddl(*descriptor, domains);
  REQUIRE(withAliases && ParseSddl(*withAliases, domains) == *descriptor);
  // Without domains the text must not depend on them either, so it is parsed without them. Both
  // texts and the binary form have to lead back to the same descriptor.
  const Result<Text> forAnyDomain = ToSddl(*descriptor);
  REQUIRE(forAnyDomain && ParseSddl(*forAnyDomain) == *descriptor);
  const Result<Bytes> bytes = descriptor->ToBytes();
  REQUIRE(bytes && SecurityDescriptor::FromBytes(*bytes) == *descriptor);
}

}  // namespace vekt::fuzz
