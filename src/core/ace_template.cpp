#include "core/ace_template.h"

#include "core/java/log.h"

namespace vekt {
namespace {

bool MatchesMask(AccessMask wanted, AccessMask mask, MaskMatch maskMatch) {
  if (maskMatch == MaskMatch::AllBits) return (mask & wanted) == wanted;
  return wanted == AceTemplate::kAnyMask || (mask & wanted) != 0;
}

bool MatchesType(uint32_t wanted, const Ace& ace) {
  const auto wants = [&](AceType type) { return wanted == std::to_underlying(type); };
  if (ace.IsAllow() && (wants(AceType::Allow) || wants(AceType::AllowObject))) {
    Log(kDetail, "AccessType allow %ld from AD is matched with input %ld", ace.type, wanted);
    return true;
  }
  if (ace.IsDeny() && (wants(AceType::Deny) || wants(AceType::DenyObject))) {
    Log(kDetail, "AccessType deny %ld from AD is matched with input %ld", ace.type, wanted);
    return true;
  }
  Log(kDetail, "AccessType %ld from AD is not matched with input %ld", ace.type, wanted);
  return false;
}

bool MatchesGuid(const std::optional<Text>& wanted, const Guid& guid) {
  return wanted && EqualsIgnoreCase(*wanted, guid.ToString());
}

}  // namespace

AceTemplate AceTemplate::Read(const Properties& row) {
  return {.mask = row.GetLongProperty(u"ACCESS_MASK"),
          .type = row.GetLongProperty(u"ACE_TYPE"),
          .flags = static_cast<AceFlags>(row.GetLongProperty(u"INHERIT_TYPE_FLAG")),
          .permissionGuid = row.Find<Text>(u"PERMISSION_GUID"),
          .appliesGuid = row.Find<Text>(u"APPLIES_GUID")};
}

bool MatchACEWithTemplate(const AceTemplate& wanted, const Ace& ace, MaskMatch maskMatch) {
  if (!MatchesMask(wanted.mask, ace.mask, maskMatch) || !MatchesType(wanted.type, ace)) return false;
  if (ace.objectType && !MatchesGuid(wanted.permissionGuid, *ace.objectType)) return false;
  if (ace.inheritedObjectType) return MatchesGuid(wanted.appliesGuid, *ace.inheritedObjectType);
  return !wanted.appliesGuid && (wanted.mask == AceTemplate::kAnyMask || wanted.mask == ace.mask);
}

}  // namespace vekt
