#include "grouppolicy/gpo_trustees.h"

#include <map>
#include <set>

#include "core/account_lookup.h"
#include "grouppolicy/gpo_impersonation.h"

namespace vekt {
namespace {

constexpr TextView kUnknown = u"-";
constexpr AccessMask kApplyRights = rights::kControlAccess;
constexpr AccessMask kReadRights = rights::kReadControl | rights::kListChildren | rights::kReadProperty;

struct TrusteeNameCache : std::map<Sid, TrusteeName> {};

TextView TypeKeyOf(AccountType type) {
  switch (type) {
    case AccountType::User:
      return u"tirn.admin.custom_settgs.ldap_attrbs.attribvalue_user";
    case AccountType::Group:
      return u"tirn.admin.custom_settgs.ldap_attrbs.attribvalue_groups";
    case AccountType::Alias:
    case AccountType::WellKnownGroup:
      return u"tirn.reports.gpo_delegation_report.well_known_Principal";
    case AccountType::Computer:
      return u"tirn.admin.custom_settgs.ldap_attrbs.attribvalue_computer";
    default:
      return kUnknown;
  }
}

std::optional<TrusteeName> GetAccountName(const Session& session, const Sid& sid) {
  const LogScope logged(kDetail, "---GetAccountName called---", "--- getAccountName finished ---");
  const Result<Impersonation> impersonation = ImpersonateInDomain(session);
  const Result<Account> account = impersonation ? LookupSid(session, sid) : Fail(impersonation.error());
  Log(kDetail, "Trustee Name :: %ws", account ? account->QualifiedName() : Text(kUnknown));
  Log(kDetail, "Trustee Type :: %d", account ? account->type : AccountType::Unknown);
  if (!account) return std::nullopt;
  return TrusteeName{account->QualifiedName(), TypeKeyOf(account->type)};
}

Text MaskText(AccessMask mask) { return ToDecimal(static_cast<int32_t>(mask)); }

}  // namespace

TrusteeName GetCachedAccountName(const Session& session, const Sid& sid) {
  TrusteeNameCache& cache = session.PerCall<TrusteeNameCache>();
  if (const auto known = cache.find(sid); known != cache.end()) return known->second;
  const std::optional<TrusteeName> found = GetAccountName(session, sid);
  if (found) cache.emplace(sid, *found);
  return found.value_or(TrusteeName{sid.ToString(), kUnknown});
}

std::optional<Text> GetGPOOwnerName(const Session& session, const SecurityDescriptor& descriptor) {
  if (!descriptor.owner) return std::nullopt;
  const Sid& owner = *descriptor.owner;
  const Result<Impersonation> impersonation = ImpersonateInDomainLogged(session);
  return impersonation ? NameOrSid(LookupSidQuietly(session, owner), owner) : owner.ToString();
}

void getOwnerCache(const Session& session, const SecurityDescriptor& descriptor, const Properties& row) {
  Log(kDetail, "*** getOwnerCache called ***");
  if (descriptor.owner) row.Put(u"owner", GetCachedAccountName(session, *descriptor.owner).name);
}

Properties GpoPermission::ToRow(const Properties& templateRow) const {
  Properties row = templateRow.Clone();
  row.Put(u"Trustee", trustee.ToString());
  row.Put(u"TrusteeName", account.name);
  row.Put(u"TrusteeType", account.typeKey);
  row.Put(u"AceType", isAllow ? u"tirn.native.reports.ntfs_reports.permissions.accesstype_allow"
                              : u"tirn.native.reports.ntfs_reports.permissions.accesstype_deny");
  row.Put(u"AccessMask", MaskText(mask));
  return row;
}

std::optional<std::vector<GpoPermission>> getGPOPermissions(const Session& session,
                                                            const SecurityDescriptor& descriptor) {
  const LogScope logged(kDetail, "**** getGPOPermissions called ****", "----- getGPOPermissions finished -----");
  if (!descriptor.dacl) {
    Log(kCourse, "No DACL was found (all access is denied), or a NULL DACL (unrestricted access) was found.\n");
    return std::nullopt;
  }
  Log(kCourse, "ACE Count:%d", descriptor.dacl->size());

  std::vector<GpoPermission> permissions;
  std::set<Text> seen;
  for (const Ace& ace : *descriptor.dacl) {
    if (!ace.IsAllow() && !ace.IsDeny()) {
      Log(kCourse, "Default Case");
      continue;
    }
    const Text sid = ace.trustee.ToString();
    Log(kDetail, "Trustee :: %ws , AccessMask :: %ws", sid, MaskText(ace.mask));
    const Text key = Format("%ws_%ws_%d", sid, MaskText(ace.mask), ace.IsAllow());
    if (seen.insert(key).second) {
      permissions.push_back({ace.trustee, GetCachedAccountName(session, ace.trustee), ace.IsAllow(), ace.mask});
    } else {
      Log(kCourse, "Duplicate ace found :: %ws ", key);
    }
  }
  return permissions;
}

Texts FillGPOPermissionRows(const Session& session, const SecurityDescriptor& descriptor) {
  const std::optional<std::vector<GpoPermission>> permissions = getGPOPermissions(session, descriptor);
  if (!permissions) {
    Log(kCourse, "GetGpoPermissions returned null ace list");
    return {};
  }

  Texts names;
  std::set<Sid> mayApply;
  std::set<Sid> mayRead;
  for (const GpoPermission& permission : *permissions) {
    const auto note = [&](AccessMask rights, std::set<Sid>& holders, const std::set<Sid>& holdersOfOther) {
      if (!permission.isAllow || (permission.mask & rights) != rights) return;
      holders.insert(permission.trustee);
      if (holdersOfOther.contains(permission.trustee)) names.push_back(permission.account.name);
    };
    note(kApplyRights, mayApply, mayRead);
    note(kReadRights, mayRead, mayApply);
  }
  return names;
}

}  // namespace vekt
