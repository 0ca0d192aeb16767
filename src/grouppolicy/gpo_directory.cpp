#include "grouppolicy/gpo_directory.h"

#include "base/dn.h"
#include "base/filter.h"
#include "core/report_base.h"

namespace vekt {

Text PoliciesDN(const Session& session) { return u"CN=Policies,CN=System," + session.details().defaultNamingContext; }

Text PathOfGuid(const Session& session, TextView guid) { return session.details().ldapDCPath + GuidName(guid); }

std::optional<DirectoryEntry> BindDomain(const Session& session) {
  return BindSearchBase(session, session.details().defaultNamingContext);
}

Result<DirectoryEntry> OpenLogged(const Session& session, TextView path, const Names& attributes) {
  Result<DirectoryEntry> entry = session.Open(path, attributes);
  if (!entry) Log(kCourse, "Error: Not Binded to Object: %0x and query string is %ws\n", entry.error(), path);
  return entry;
}

std::optional<Guid> GuidOfLocation(const Row& location) {
  const std::optional<Guid> guid = location.GetGuid();
  if (!guid) Log(kDetail, "Error in retrieving guid of location %0x\n", hresult::kColumnNotSet);
  return guid;
}

Text DNOfLocation(const Row& location) {
  const std::optional<Text> dn = location.GetText(u"distinguishedName");
  if (!dn) Log(kDetail, "Error in retrieving distinguished name of location %0x\n", hresult::kColumnNotSet);
  return dn.value_or(u"Error in retrieving distinguished name of location");
}

Text GpoNameFilter(TextView displayName) {
  return Concat(u"(&(objectcategory=GroupPolicyContainer)(objectClass=groupPolicyContainer)(displayName=",
                EscapeLdapFilterValueWithSpaces(displayName), u"))");
}

Result<std::optional<Row>> FindGpoByName(const Session& session, TextView displayName) {
  const Text path = session.PathOf(PoliciesDN(session));
  const Result<DirectoryEntry> policies = OpenLogged(session, path);
  if (!policies) return Fail(policies.error());
  Log(kDetail, "Binded Successfully to Object: %0x and query string is %ws\n", kOk, path);

  const Text filter = GpoNameFilter(displayName);
  Log(kDetail, "Search query is %ws\n", filter);
  Search search = policies->Find(filter, {u"objectGUID", u"name", u"distinguishedName"});
  const Row* gpo = search.Next();
  if (gpo == nullptr && !search.status().ok()) {
    Log(kCourse, "Failed in execute search and filter is %ws and error code is %0x\n", filter, search.status());
    return Fail(search.status());
  }
  Log(kDetail, "Search successful and filter is %ws\n", filter);
  return gpo == nullptr ? std::nullopt : std::optional(*gpo);
}

}  // namespace vekt
