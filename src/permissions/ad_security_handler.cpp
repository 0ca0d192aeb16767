#include "permissions/ad_security_handler.h"

#include <algorithm>

#include "base/dn.h"
#include "base/well_known_sids.h"
#include "core/account_lookup.h"
#include "permissions/directory_vocabulary.h"
#include "permissions/object_dacl.h"
#include "permissions/object_type_names.h"

namespace vekt {
namespace {

constexpr Vocabulary kVocabulary = Vocabulary::AclReader;
constexpr TextView kMemberAttribute = u"{BF9679C0-0DE6-11D0-A285-00AA003049E2}";

constexpr PlainFormat kEntryStart = "Starting from GetACEObjectType ..";
constexpr PlainFormat kEntryEnd = "Returning from GetACEObjectType";

/// Any entry that neither allows nor denies is logged as one without a trustee.
bool HasTrustee(const Ace& ace) {
  if (ace.IsAllow() || ace.IsDeny()) return true;
  Log(kCourse, "Error in ConvertSidToStringSid,error code : %d ", win32::kInvalidSid);
  Log(kCourse, "String SID : %ws ", std::optional<Text>());
  return false;
}

Text NameOf(ObjectTypeNames& names, const std::optional<Guid>& guid, TextFormat line) {
  if (!guid) return {};
  Log(kDetail, line, guid->ToString());
  Text name = names.GetACEObject(*guid).text;
  Log(kDetail, "Returning from the GetACEObject for the Object Type");
  return name;
}

JavaObject PermissionOf(AccessMask mask, bool hasObjectType) {
  if (!hasObjectType && HasAllDirectoryRights(mask)) return JavaObject::String(GetFullControlKey(kVocabulary));
  return ArrayList::OfTexts(GetAccessPermissionKeys(kVocabulary, mask, hasObjectType));
}

Properties RowOfAce(const Session& session, ObjectTypeNames& names, const Ace& ace) {
  const LogScope logged(kDetail, kEntryStart, kEntryEnd);
  Properties row;
  if (!HasTrustee(ace)) return row;

  const Result<Account> account = LookupSid(session, ace.trustee);
  if (account) row.Put(u"domain", account->domain);
  row.Put(u"trustee", NameOrSid(account, ace.trustee));
  row.Put(u"sid", ace.trustee.ToString());
  row.Put(u"aceType", GetAccessTypeKey(kVocabulary, ace));

  const Text objectType = NameOf(names, ace.objectType, kObjectTypeLine);
  if (ace.objectType) row.Put(u"objectTypeGUID", ace.objectType->ToString());
  if (!objectType.empty()) row.Put(u"objectTypeStr", objectType);
  row.Put(u"accessMask", ToDecimal(static_cast<int32_t>(ace.mask)));
  row.Put(u"permission", PermissionOf(ace.mask, !objectType.empty()));

  const Text heir = NameOf(names, ace.inheritedObjectType, kInheritedTypeLine);
  if (!heir.empty()) row.Put(u"appliesToObject", u"true");
  row.Put(u"appliesTo", heir.empty() ? GetAppliesToKey(kVocabulary, ace.flags) : heir);
  return row;
}

bool PreventsDeletion(const Ace& ace) {
  constexpr AccessMask kBothDeletes = rights::kDelete | rights::kDeleteTree;
  return ace.IsDeny() && (ace.mask & kBothDeletes) == kBothDeletes && ace.trustee == well_known::Everyone();
}

bool LetsUpdateMembers(const Ace& ace, TextView trustee) {
  return ace.IsAllow() && ace.objectType == Guid::Parse(kMemberAttribute) && (ace.mask & rights::kWriteProperty) != 0 &&
         EqualsIgnoreCase(ace.trustee.ToString(), trustee);
}

bool Answer(const Ace& ace, FunctionRef<bool(const Ace&)> question) {
  const LogScope logged(kDetail, kEntryStart, kEntryEnd);
  if (!HasTrustee(ace)) return false;

  Log(kDetail, "ACE type:%d mask:%x flags:%x sid:%ws", ace.type, ace.mask, ace.flags, ace.trustee.ToString());
  if (ace.objectType) Log(kDetail, kObjectTypeLine, ace.objectType->ToString());
  if (ace.inheritedObjectType) Log(kDetail, kInheritedTypeLine, ace.inheritedObjectType->ToString());
  const bool answer = question(ace);
  Log(kDetail, "result in GetACEObjectType %x ", answer);
  return answer;
}

}  // namespace

std::optional<Properties> ADSecurityHandler::GetACLsFromDN(const Text& dn, uint32_t locale) {
  return ReadAceRows(LoggedPathOf(dn), locale, "Getting ACL's started");
}

std::optional<Properties> ADSecurityHandler::GetACLs(const Text& guid, uint32_t locale) {
  const Text path = PathOf(GuidName(guid));
  Log(kCourse, "Query in getting ACL %ws \n", path);
  return ReadAceRows(path, locale, "Getting ACL's started\n");
}

int32_t ADSecurityHandler::GetACEsFromDN(const Text& dn, const JavaObject& trustee, const Text& question) {
  const bool asksProtection = EqualsIgnoreCase(question, u"preventDeletion");
  const std::optional<Text> manager =
      EqualsIgnoreCase(question, u"managerCanUpdateMembers") ? std::optional(trustee.As<Text>()) : std::nullopt;
  const auto asked = [&](const Ace& ace) {
    return manager ? LetsUpdateMembers(ace, *manager) : asksProtection && PreventsDeletion(ace);
  };

  bool answer = false;
  const DaclReading reading = WalkObjectDacl(*this, LoggedPathOf(dn), [&](const Acl& dacl) {
    answer = std::ranges::any_of(dacl, [&](const Ace& ace) { return Answer(ace, asked); });
  });
  if (reading.isBound && !reading.status.ok()) return static_cast<int32_t>(reading.status.code());
  return answer ? 1 : 0;
}

Text ADSecurityHandler::LoggedPathOf(const Text& dn) const {
  Text path = PathOf(dn);
  Log(kCourse, kAclQueryLine, path, dn);
  return path;
}

std::optional<Properties> ADSecurityHandler::ReadAceRows(const Text& path, uint32_t locale,
                                                         PlainFormat startLine) const {
  Properties result;
  const auto walk = [&](const Acl& dacl) {
    ObjectTypeNames names(*this, locale, {.displaySpecifier = "displaySpecRoot in ADSecurityHandler is %ws"});
    const ArrayList rows = result.ListUnder(u"acls");
    for (const Ace& ace : dacl) rows.Add(RowOfAce(*this, names, ace));
  };
  if (!WalkObjectDacl(*this, path, walk, startLine).isBound) return std::nullopt;
  return result;
}

}  // namespace vekt
