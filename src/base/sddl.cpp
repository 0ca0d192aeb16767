#include "base/sddl.h"

#include <algorithm>
#include <array>

#include "base/digits.h"
#include "base/format.h"

namespace vekt {
namespace {

struct Token {
  TextView letters;
  uint32_t value;
};
using Tokens = std::span<const Token>;

// Each table is in the order in which Windows writes it.
constexpr Token kAceTypes[] = {{u"A", 0},  {u"D", 1},  {u"AU", 2}, {u"AL", 3},    {u"OA", 5},
                               {u"OD", 6}, {u"OU", 7}, {u"OL", 8}, {u"ML", 0x11}, {u"SP", 0x13}};
constexpr Token kAceFlags[] = {{u"OI", kObjectInherit}, {u"CI", kContainerInherit}, {u"NP", kNoPropagateInherit},
                               {u"IO", kInheritOnly},   {u"ID", kInheritedAce},     {u"CR", 0x20},
                               {u"SA", kAuditSuccess},  {u"FA", kAuditFailure}};
constexpr Token kSingleRights[] = {
    {u"CC", rights::kCreateChild},    {u"DC", rights::kDeleteChild},  {u"LC", rights::kListChildren},
    {u"SW", rights::kValidatedWrite}, {u"RP", rights::kReadProperty}, {u"WP", rights::kWriteProperty},
    {u"DT", rights::kDeleteTree},     {u"LO", rights::kListObject},   {u"CR", rights::kControlAccess},
    {u"SD", rights::kDelete},         {u"RC", rights::kReadControl},  {u"WD", rights::kWriteDacl},
    {u"WO", rights::kWriteOwner},     {u"GA", rights::kGenericAll},   {u"GX", rights::kGenericExecute},
    {u"GW", rights::kGenericWrite},   {u"GR", rights::kGenericRead}};
/// Written only for a mask that is exactly one of them.
constexpr Token kCombinedRights[] = {{u"FA", rights::kFileAll},
                                     {u"FR", rights::kFileRead},
                                     {u"FW", rights::kFileWrite},
                                     {u"FX", rights::kFileExecute},
                                     {u"KA", 0xF003F},
                                     {u"KR", 0x20019},
                                     {u"KW", 0x20006},
                                     {u"KX", 0x20019}};
constexpr Token kLabelRights[] = {{u"NW", 0x1}, {u"NR", 0x2}, {u"NX", 0x4}};
constexpr TextView kNullAcl = u"NO_ACCESS_CONTROL";

struct SidSection {
  TextView prefix;
  std::optional<Sid> SecurityDescriptor::* sid;
};
constexpr SidSection kSidSections[] = {{u"O:", &SecurityDescriptor::owner}, {u"G:", &SecurityDescriptor::group}};

struct AclSection {
  TextView prefix;
  std::optional<Acl> SecurityDescriptor::* acl;
  SecurityControl present;
  std::array<Token, 3> flags;
};
constexpr AclSection kAclSections[] = {
    {u"D:",
     &SecurityDescriptor::dacl,
     kDaclPresent,
     {{{u"P", kDaclProtected}, {u"AR", kDaclAutoInheritRequired}, {u"AI", kDaclAutoInherited}}}},
    {u"S:",
     &SecurityDescriptor::sacl,
     kSaclPresent,
     {{{u"P", kSaclProtected}, {u"AR", kSaclAutoInheritRequired}, {u"AI", kSaclAutoInherited}}}}};

std::optional<TextView> LettersOf(Tokens tokens, uint32_t value) {
  const auto token = std::ranges::find(tokens, value, &Token::value);
  return token == tokens.end() ? std::nullopt : std::optional(token->letters);
}

Text BitsText(Tokens tokens, uint32_t bits) {
  Text text;
  for (const Token& token : tokens) {
    if ((bits & token.value) != 0) text += token.letters;
  }
  return text;
}

Text RightsText(const Ace& ace) {
  if (const std::optional<TextView> letters = LettersOf(kCombinedRights, ace.mask)) return Text(*letters);
  const Tokens tokens = ace.type == AceType::MandatoryLabel ? Tokens(kLabelRights) : Tokens(kSingleRights);
  AccessMask unnamed = ace.mask;
  for (const Token& token : tokens) unnamed &= ~token.value;
  return unnamed == 0 ? BitsText(tokens, ace.mask) : Format("0x%x", ace.mask);
}

Text SidText(const Sid& sid, const AliasDomains& domains) {
  const std::optional<TextView> alias = AliasOfSid(sid, domains);
  return alias ? Text(*alias) : sid.ToString();
}

std::optional<Text> AceText(const Ace& ace, const AliasDomains& domains) {
  const std::optional<TextView> type = LettersOf(kAceTypes, std::to_underlying(ace.type));
  if (!type) return std::nullopt;
  const auto guidText = [&](const std::optional<Guid>& guid) {
    return guid && ace.IsObjectAce() ? guid->ToBareString() : Text();
  };
  return Format("(%ws;%ws;%ws;%ws;%ws;%ws)", *type, BitsText(kAceFlags, ace.flags), RightsText(ace),
                guidText(ace.objectType), guidText(ace.inheritedObjectType), SidText(ace.trustee, domains));
}

// The readers below see upper-case text without blanks.

bool Accept(TextView& text, TextView letters) {
  if (!text.starts_with(letters)) return false;
  text.remove_prefix(letters.size());
  return true;
}

/// Consumes the tokens at the start of `text`, in any order, and gives their bits.
uint32_t TakeBits(TextView& text, std::initializer_list<Tokens> tables) {
  uint32_t bits = 0;
  for (size_t before = 0; before != text.size();) {
    before = text.size();
    for (const Tokens tokens : tables) {
      for (const Token& token : tokens) bits |= Accept(text, token.letters) ? token.value : 0;
    }
  }
  return bits;
}

std::optional<uint32_t> ParseBits(TextView text, std::initializer_list<Tokens> tables) {
  const uint32_t bits = TakeBits(text, tables);
  return text.empty() ? std::optional(bits) : std::nullopt;
}

std::optional<AccessMask> ParseRights(TextView text) {
  const bool isOctal = text.starts_with(u'0') && !text.starts_with(u"0X");
  const std::optional<uint64_t> number =
      isOctal ? ParseDigits(text, 8, UINT32_MAX) : ParseDecimalOrHex(text, UINT32_MAX);
  return number ? static_cast<AccessMask>(*number) : ParseBits(text, {kSingleRights, kCombinedRights, kLabelRights});
}

Result<Sid> ParseSid(TextView text, const AliasDomains& domains) {
  const bool isAlias = text.size() == 2;
  std::optional<Sid> sid = isAlias ? SidOfAlias(text, domains) : Sid::Parse(text);
  if (!sid) return Fail(isAlias ? win32::kNoneMapped : win32::kInvalidSid);
  return std::move(*sid);
}

/// "type;flags;rights;object type;inherited object type;trustee"
Result<Ace> ParseAce(TextView text, const AliasDomains& domains) {
  const Texts fields = Split(text, u';');
  if (fields.size() != 6) return Fail(win32::kInvalidAcl);
  const Token* type = std::ranges::find(kAceTypes, fields[0], &Token::letters);
  const std::optional<uint32_t> flags = ParseBits(fields[1], {kAceFlags});
  const std::optional<AccessMask> mask = ParseRights(fields[2]);
  if (type == std::end(kAceTypes) || !flags || !mask) return Fail(win32::kInvalidAcl);
  Result<Sid> trustee = ParseSid(fields[5], domains);
  if (!trustee) return Fail(trustee.error());

  Ace ace{.type = static_cast<AceType>(type->value),
          .flags = static_cast<AceFlags>(*flags),
          .mask = *mask,
          .trustee = std::move(*trustee),
          .objectType = Guid::Parse(fields[3]),
          .inheritedObjectType = Guid::Parse(fields[4])};
  const auto isValid = [&](TextView field, const std::optional<Guid>& guid) {
    return field.empty() || (guid && ace.IsObjectAce());
  };
  if (!isValid(fields[3], ace.objectType) || !isValid(fields[4], ace.inheritedObjectType)) {
    return Fail(win32::kInvalidAcl);
  }
  // As on Windows, "OA" without a GUID is a plain entry.
  if (ace.type == AceType::AllowObject && ace.ObjectFlags() == 0) ace.type = AceType::Allow;
  return ace;
}

Status ReadAcl(TextView text, const AclSection& section, const AliasDomains& domains, SecurityDescriptor& descriptor) {
  uint32_t flags = TakeBits(text, {section.flags});
  const bool isNull = Accept(text, kNullAcl);
  flags |= TakeBits(text, {section.flags});
  descriptor.SetControl(static_cast<SecurityControl>(section.present | flags), true);
  if (isNull) return text.empty() ? kOk : win32::kInvalidAcl;

  Acl& acl = (descriptor.*section.acl).emplace();
  while (Accept(text, u"(")) {
    const size_t end = text.find(u')');
    if (end == Text::npos) return win32::kInvalidAcl;
    Result<Ace> ace = ParseAce(text.substr(0, end), domains);
    if (!ace) return ace.error();
    acl.push_back(std::move(*ace));
    text.remove_prefix(end + 1);
  }
  return text.empty() && AclByteSize(acl) <= kMaxAclSize ? kOk : win32::kInvalidAcl;
}

Status ReadSection(TextView text, const AliasDomains& domains, SecurityDescriptor& descriptor) {
  for (const SidSection& section : kSidSections) {
    if (descriptor.*section.sid || !Accept(text, section.prefix)) continue;
    const Result<Sid> sid = ParseSid(text, domains);
    if (sid) descriptor.*section.sid = *sid;
    return StatusOf(sid);
  }
  for (const AclSection& section : kAclSections) {
    const bool isRepeated = (descriptor.control & section.present) != 0;
    if (!isRepeated && Accept(text, section.prefix)) return ReadAcl(text, section, domains, descriptor);
  }
  return win32::kInvalidParameter;
}

}  // namespace

Result<Text> ToSddl(const SecurityDescriptor& descriptor, const AliasDomains& domains) {
  Text sddl;
  for (const SidSection& section : kSidSections) {
    if (const std::optional<Sid>& sid = descriptor.*section.sid) sddl += Concat(section.prefix, SidText(*sid, domains));
  }
  for (const AclSection& section : kAclSections) {
    if ((descriptor.EffectiveControl() & section.present) == 0) continue;
    sddl += Concat(section.prefix, BitsText(section.flags, descriptor.control));
    const std::optional<Acl>& acl = descriptor.*section.acl;
    if (!acl) {
      sddl += kNullAcl;
      continue;
    }
    for (const Ace& ace : *acl) {
      const std::optional<Text> text = AceText(ace, domains);
      if (!text) return Fail(win32::kInvalidAcl);
      sddl += *text;
    }
  }
  return sddl;
}

Result<SecurityDescriptor> ParseSddl(TextView sddl, const AliasDomains& domains) {
  Text compact = ToUpper(sddl);
  std::erase_if(compact, [](char16_t unit) { return Trim({&unit, 1}).empty(); });

  SecurityDescriptor descriptor{.control = kSelfRelative};
  for (TextView rest = compact; !rest.empty();) {
    // A section ends at the letter before the next colon.
    const size_t colon = rest.find(u':', 2);
    const TextView section = colon == Text::npos ? rest : rest.substr(0, colon - 1);
    if (Status status = ReadSection(section, domains, descriptor); !status.ok()) return Fail(std::move(status));
    rest.remove_prefix(section.size());
  }
  return descriptor;
}

}  // namespace vekt
