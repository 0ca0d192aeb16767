#include "base/filter.h"
#include "core/binds.h"
#include "core/nested_groups.h"
#include "domains/domain_config.h"
#include "platform/workstation.h"

namespace vekt {
namespace {

constexpr TextView kDomainAdmins = u"(&(objectCategory=group)(sAMAccountName=Domain Admins))";
constexpr TextView kAdministrators = u"(&(objectCategory=group)(sAMAccountName=Administrators))";
constexpr TextView kEnterpriseAdmins = u"(&(objectCategory=group)(sAMAccountName=Enterprise Admins))";

/// The first object that the filter finds on a host.
std::optional<Text> GetObjectDN(const Session& session, TextView filter, TextView host,
                                Service service = Service::Ldap) {
  const LogScope logged(kCourse, "Getting ObjectDN Started....", "Getting ObjectDN Finished....");
  const bool isCatalog = service == Service::GlobalCatalog;
  const auto open = [&](TextView port) {
    const Text path = Concat(isCatalog ? u"GC://" : u"LDAP://", host, port);
    Log(kCourse, "ldapQuery is %ws\t UsrName %ws\t", path, session.details().credentials.user);
    return session.Open(path);
  };

  Result<DirectoryEntry> base = Fail(hresult::kFailed);
  if (session.details().UsesEncryption()) base = open(isCatalog ? u":3269" : u":636");
  if (!base) base = open(u"");
  if (!base) {
    Log(kCourse, "Ldap bind failed in Getting ObjectSid hr is %x", base.error());
    return std::nullopt;
  }

  Search search = base->Find(filter, {});
  if (const Row* row = search.Next()) return row->dn;
  search.status().ok() ? Log(kCourse, "Getting Column failed hr is %x", hresult::kNoMoreRows)
                       : Log(kCourse, "Excute Search Failed hr is ");
  return std::nullopt;
}

/// An account of another domain is looked for in that domain.
Text HostOfAccount(const ServerDetails& details) {
  Log(kCourse, "userdomainName-%ws domainDnsName-%ws domainFlatName-%ws", details.userDomainName, details.domainDnsName,
      details.domainFlatName);
  if (IsAnyOfIgnoreCase(details.userDomainName, {details.domainDnsName, details.domainFlatName})) {
    Log(kCourse, "The Given DomainName and Logon DomainName are Same..so");
    Log(kCourse, "Hostname remains-> %ws", details.chosenDC);
    return details.chosenDC;
  }
  Log(kCourse, "The Given DomainName and Logon DomainName Differs..so");
  Log(kCourse, "Hostname changes to-> %ws", details.userDomainName);
  return details.userDomainName;
}

/// Finds the connection's account or else the process's, which for a system service is the machine's.
Text AccountFilter(const ServerDetails& details) {
  const auto filter = [](TextView kind, const Text& name) {
    return Concat(u"(&", kind, u"(sAMAccountName=", EscapeLdapFilterValue(name), u"))");
  };
  constexpr TextView kPerson = u"(objectCategory=person)(objectClass=user)";
  if (details.userName) return filter(kPerson, *details.userName);

  const Text process = workstation::UserName();
  Log(kCourse, "LoginAccount:%ws", process);
  if (!EqualsIgnoreCase(process, u"SYSTEM")) return filter(kPerson, process);
  return filter(u"(objectCategory=computer)(objectClass=computer)", workstation::ComputerName() + u"$");
}

/// None when the connection lacks the account's domain or name: a search would go to this machine's own domain, or
/// look for an empty name.
std::optional<Text> GetAccountDN(const Session& session, TextView filter, TextView host) {
  const std::optional<Text>& name = session.details().userName;
  if (host.empty() || (name && name->empty())) return std::nullopt;
  return GetObjectDN(session, filter, host);
}

bool IsEnterpriseAdminInCatalog(const Session& session, const Text& catalog, const Text& account, const Texts& groups) {
  const std::optional<Text> admins = GetObjectDN(session, kEnterpriseAdmins, catalog, Service::GlobalCatalog);
  Log(kCourse, "grpDNGC is %ws\n", admins);
  return admins && CheckMembershipUsingGC(session, catalog, account, *admins, groups);
}

/// The check of a domain whose names are known.
int32_t IsAdministrator(const Session& session, const std::optional<Text>& catalog) {
  const ServerDetails& details = session.details();
  const Text accountHost = HostOfAccount(details);
  const Text accountFilter = AccountFilter(details);
  Log(kCourse, "Usrfilter is:%ws\n", accountFilter);
  Log(kCourse, "Grpfilter is:%ws\n", kDomainAdmins);
  Log(kCourse, "Grpfilter1 is:%ws\n", kAdministrators);
  Log(kCourse, "Grpfilter2 is:%ws\n", kEnterpriseAdmins);

  const std::optional<Text> account = GetAccountDN(session, accountFilter, accountHost);
  const std::optional<Text> domainAdmins = GetObjectDN(session, kDomainAdmins, details.chosenDC);
  const std::optional<Text> administrators = GetObjectDN(session, kAdministrators, details.chosenDC);
  // Only a forest's root domain has this one.
  const std::optional<Text> enterpriseAdmins = GetObjectDN(session, kEnterpriseAdmins, details.chosenDC);
  Log(kCourse, "userDN is %ws\n", account);
  Log(kCourse, "grpDN is %ws\n", domainAdmins);
  Log(kCourse, "grpDN1 is %ws\n", administrators);
  Log(kCourse, "grpDN2 is %ws\n", enterpriseAdmins);
  if (!account || !domainAdmins || !administrators) {
    Log(kCourse, "Either UsrDN or GrpDN Null or GrpDN1 null,so AdminPrivelage Unchecked,defaulted to true ");
    return 1;
  }

  const Texts groups = GetNestedgroups(session, *account).dns;
  LogGroupList(groups);
  const auto isIn = [&](const std::optional<Text>& group) { return group && ContainsIgnoreCase(groups, *group); };
  const bool inCatalog = catalog && IsEnterpriseAdminInCatalog(session, *catalog, *account, groups);
  return isIn(domainAdmins) || isIn(administrators) || isIn(enterpriseAdmins) || inCatalog ? 1 : 0;
}

}  // namespace

int32_t DomainConfig::CheckAdminPrivilege(const std::optional<Text>& catalog) {
  Log(kCourse, "Checking AdminPrivelage started..");
  // Without both names the domain of the account cannot be told.
  if (details().domainDnsName.empty() || details().domainFlatName.empty()) {
    Log(kCourse, "Either Domain DNS 0r FLAT Name is Null and AdminPrivelage defaulted to true");
    return 1;
  }
  // The catalog is asked from the forest's root, and a check that stops there has searched nothing.
  if (catalog) details().Require(u"ROOT_DOMAIN_NAMING_CONTEXT");
  const int32_t result = IsAdministrator(*this, catalog);
  Log(kCourse, "Checking AdminPrivelage Finished..");
  return result;
}

}  // namespace vekt
