// The entries of one directory object's DACL, and single trustees, in the words of the security reports.
#include "core/account_lookup.h"
#include "permissions/directory_vocabulary.h"
#include "permissions/folders/file_server_access.h"
#include "permissions/object_dacl.h"
#include "permissions/object_type_names.h"
#include "permissions/permission_reports.h"

namespace vekt {
namespace {

constexpr Vocabulary kVocabulary = Vocabulary::SecurityReports;
constexpr TextView kPlural = u" objects";

TextView KindOf(const Result<Account>& account) {
  if (account && account->type == AccountType::User) return u"User";
  return account && account->IsGroup() ? u"Group" : u"Unknown object";
}

void FillTrustee(const Properties& row, const Result<Account>& account, const Text& sid) {
  if (account) row.PutList(u"domain", account->domain);
  row.PutList(u"trustee", account ? account->name : sid);
  row.PutList(u"objectType", KindOf(account));
}

Result<Account> LookupSidText(const Session& session, const Text& server, const Text& text) {
  if (!IsSidLookupOn(session)) return Fail(win32::kNoneMapped);
  const std::optional<Sid> sid = Sid::Parse(text);
  Result<Account> account = sid ? LookupSidOn(session, server, *sid) : Fail(win32::kInvalidSid);
  Log(kDetail, "looking sid %x", account.has_value());
  return account;
}

ObjectTypeName NameOf(ObjectTypeNames& names, const std::optional<Guid>& guid, TextFormat line) {
  if (!guid) return {};
  Log(kCourse, line, guid->ToString());
  return names.GetACEObject(*guid);
}

/// A list of keys, or one String: the key of full control, or the keys and the object type that they are about.
JavaObject PermissionOf(AccessMask mask, const ObjectTypeName& objectType) {
  const bool hasObjectType = !objectType.text.empty();
  if (!hasObjectType && HasAllDirectoryRights(mask)) return JavaObject::String(GetFullControlKey(kVocabulary));
  const Texts keys = GetAccessPermissionKeys(kVocabulary, mask, hasObjectType);
  if (!hasObjectType) return ArrayList::OfTexts(keys);

  // Not Join: an empty key has a comma before it, but none after it when it comes first.
  Text joined;
  for (const Text& key : keys) joined += joined.empty() ? key : u',' + key;
  return JavaObject::String(Concat(joined, u' ', objectType.text, objectType.isClass ? kPlural : u""));
}

Properties RowOfAce(const Session& session, ObjectTypeNames& names, const Ace& ace, const Text& dn) {
  const LogScope logged(kCourse, "Calling GetACEObjectType ..", "Returning from GetACEObjectType");
  Properties row;
  if (!ace.IsAllow() && !ace.IsDeny()) {
    Log(kCourse, "Error in getting ConvertSidToStringSid is : %d ", win32::kInvalidSid);
    return row;
  }

  FillTrustee(row, LookupSid(session, ace.trustee), ace.trustee.ToString());
  row.PutList(u"sid", ace.trustee.ToString());
  row.PutList(u"inputName", dn);
  row.PutList(u"aceType", GetAccessTypeKey(kVocabulary, ace));
  row.PutList(u"permissionStr", PermissionOf(ace.mask, NameOf(names, ace.objectType, kObjectTypeLine)));

  const Text heir = NameOf(names, ace.inheritedObjectType, kInheritedTypeLine).text;
  row.PutList(u"appliesTo", heir.empty() ? Text(GetAppliesToKey(kVocabulary, ace.flags)) : Concat(heir, kPlural));
  return row;
}

}  // namespace

std::optional<Properties> PermissionReports::GetTrusteesForObjects(const Text& dn, uint32_t locale) {
  const Text path = PathOf(dn);
  Log(kCourse, kAclQueryLine, path, dn);

  Properties result;
  const auto walk = [&](const Acl& dacl) {
    Log(kCourse, "Enters the GetACEsFromACL...");
    ObjectTypeNames names(*this, locale, {.extendedRights = "The root Path after appendingg is %ws"});
    const ArrayList rows = result.ListUnder(u"acls");
    for (const Ace& ace : dacl) rows.Add(RowOfAce(*this, names, ace, dn));
  };
  const auto [isBound, status] =
      WalkObjectDacl(*this, path, walk, "Getting ACL's started", "Entering the getaclfromido");

  if (!isBound) ReportBindFailure(*this, kReportBindKeys, path, status);
  if (!status.ok()) ReportForDomain(status, u"tirn.reports.native.failure.getting_permissions");
  return isBound ? std::optional(result) : std::nullopt;
}

Properties PermissionReports::LookupSID(const Text& sid, const Text& server) {
  const Result<Impersonation> logon = ImpersonateInFlatDomain(*this, kDetail);
  const Result<Account> account = logon ? LookupSidText(*this, server, sid) : Fail(logon.error());
  Log(kDetail, "looked sid %ws", sid);
  Properties result;
  FillTrustee(result, account, sid);
  return result;
}

}  // namespace vekt
