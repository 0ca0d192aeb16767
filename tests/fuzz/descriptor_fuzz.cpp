// Security descriptors in their binary form.

#include "base/sddl.h"
#include "base/security_descriptor.h"
#include "fuzz/target.h"

namespace vekt::fuzz {
namespace {

// Works on its own copy, so the caller can still compare with the descriptor it passed. A list
// that is absent is skipped.
template <class Change>
SecurityDescriptor WithEachAce(SecurityDescriptor descriptor, Change change) {
  for (std::optional<Acl>* acl : {&descriptor.dacl, &descriptor.sacl}) {
    if (!*acl) continue;
    for (Ace& ace : **acl) change(ace);
  }
  return descriptor;
}

// Rounds the size up to a multiple of four, as the written form does: 5 bytes give (5 + 3) / 4 * 4
// = 8, and 4 stay 4.
void Align(Ace& ace) { ace.extra.resize((ace.extra.size() + 3) / 4 * 4); }

// The text form carries no extra bytes, and an object entry without any object flags comes back
// from it as a plain `Allow`.
void KeepWhatSddlSays(Ace& ace) {
  ace.extra.clear();
  if (ace.type == AceType::AllowObject && ace.ObjectFlags() == 0) ace.type = AceType::Allow;
}

}  // namespace

std::vector<Bytes> Seeds() {
  const Ace conditional{.type = AceType{9}, .mask = 1, .trustee = well_known::Users(), .extra = ToUtf8Bytes(u"artx")};
  const Ace opaque{.type = AceType{0x42}, .extra = {1, 2, 3, 4}};
  std::vector<Bytes> seeds{SecurityDescriptor{.dacl = Acl{conditional, opaque}}.ToBytes().value()};
  for (const TextView sddl :
       {u"O:BAG:S-1-5-21-1-2-3-513D:PAI(D;;WD;;;WD)(A;OICIID;FA;;;SY)", u"D:NO_ACCESS_CONTROLS:(ML;;NW;;;LW)",
        u"S:(OU;SA;RP;bf967a86-0de6-11d0-a285-00aa003049e2;bf967aba-0de6-11d0-a285-00aa003049e2;AU)"}) {
    seeds.push_back(ParseSddl(sddl).value().ToBytes().value());
  }
  return seeds;
}

void Check(ByteView input) {
  const Result<SecurityDescriptor> descriptor = SecurityDescriptor::FromBytes(input);
  if (!descriptor) return;

  const Result<Bytes> written = descriptor->ToBytes();
  REQUIRE(written);
  const Result<SecurityDescriptor> reread = SecurityDescriptor::FromBytes(*written);
  // Padding is the one change that writing may make. After it the form is settled, so the second
  // writing must give the same bytes as the first.
  REQUIRE(reread == WithEachAce(*descriptor, Align));
  REQUIRE(reread->ToBytes() == *written);

  // Taking the DACL out and adding the other three parts must give the same as selecting all parts
  // at once.
  SecurityDescriptor reassembled = descriptor->Only(kDaclPart);
  reassembled.Assign(*descriptor, kOwnerPart | kGroupPart | kSaclPart);
  REQUIRE(reassembled == descriptor->Only(kAllSecurityParts));

  const Result<Text> sddl = ToSddl(*descriptor);
  // Some descriptors have no text form, and that is no failure. Once there is a text, though, it
  // must parse.
  if (!sddl) return;
  const Result<SecurityDescriptor> fromText = ParseSddl(*sddl);
  REQUIRE(fromText);
  REQUIRE(fromText->HasNullDacl() == descriptor->HasNullDacl());
  // Checked apart, because `control` is overwritten before the final comparison. Without a DACL in
  // the text there is nothing that could carry the protection.
  REQUIRE(!fromText->dacl || fromText->IsDaclProtected() == descriptor->IsDaclProtected());
  SecurityDescriptor expected = WithEachAce(*descriptor, KeepWhatSddlSays);
  // Most control bits have no letters.
  expected.control = fromText->control;
  REQUIRE(*fromText == expected);
}

}  // namespace vekt::fuzz
