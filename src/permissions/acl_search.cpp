#include "permissions/acl_search.h"

#include <algorithm>

#include "base/filter.h"
#include "core/nested_groups.h"
#include "core/object_names.h"
#include "core/primary_group.h"
#include "core/row_loop.h"
#include "permissions/object_dacl.h"
#include "platform/directory/object_security.h"

namespace vekt {
namespace {

constexpr TextView kCanonicalName = u"canonicalName";
constexpr TextView kPrimaryGroupId = u"primaryGroupID";

constexpr TextView kReferences[] = {u"memberOf",   u"member",          u"managedBy", u"authOrig",
                                    u"unauthOrig", u"publicDelegates", u"manager"};
constexpr RowPolicy kObjectRows{
    .resolved = kReferences, .allowsCatalog = true, .forwardMail = true, .lines = {.start = "UpdateUI Starts"}};

bool IsFullControl(const Ace& ace) {
  return ace.IsAllow() && ace.mask == rights::kDirectoryAll && !ace.inheritedObjectType &&
         ace.flags != (kContainerInherit | kInheritOnly);
}

Acl AllowAndDenyEntries(Acl dacl) {
  std::erase_if(dacl, [](const Ace& ace) {
    if (ace.IsAllow() || ace.IsDeny()) return false;
    Log(kCourse, "Default case in getting sid,AceType:%d  AceFlags:%d AceSize:%d", ace.type, ace.flags, ace.ByteSize());
    return true;
  });
  return dacl;
}

/// The row of a trustee: an object of the domain, or else a well-known principal. One that is neither has an empty row.
std::optional<Properties> GetSidproperties(const Session& session, const Sid& trustee) {
  const Names names = {u"name", u"objectClass", u"distinguishedName"};
  const Text path = session.GetSIDBindPath(trustee);
  const Result<DirectoryEntry> account = session.Open(path, names);
  if (account) return BuildRow(session, account->attributes(), names, {});

  Log(kDetail, "binding to ldapQueryStr: %ws failed in sid properties,hr :%x so..bind to config\n ", path,
      account.error());
  const Result<DirectoryEntry> principals =
      session.OpenDN(u"CN=WellKnown Security Principals," + session.details().Require(u"CONFIGURATION_NAMING_CONTEXT"));
  if (!principals) return std::nullopt;

  Properties row;
  const Text filter = Concat(u"(objectSid=", EscapeLdapFilterBytes(trustee.ToBytes()), u")");
  const SearchEnd end = ForEachRow(principals->Find(filter, names, {.pageSize = 0}),
                                   [&](const Row& principal) { row = BuildRow(session, principal, names, {}); });
  end.LogIfBrokenOff("herror in GetSidproperties of getnextrow %0x");
  return row;
}

/// Unlike in other rows, the name stands under the key as Java spelt it, and an unreadable group leaves an empty list.
void NamePrimaryGroup(const Session& session, const Row& object, const Names& attributes, const Properties& row) {
  if (object.Find(kPrimaryGroupId) == nullptr) return;
  for (const Text& key : attributes) {
    if (!EqualsIgnoreCase(key, kPrimaryGroupId)) continue;
    const Properties named;
    FillPrimaryGroupName(session, object, named);
    row.Put(key, named.ListUnder(kPrimaryGroupId));
  }
}

}  // namespace

AclSearch::AclSearch(const Session& session, const AclQuery& query, const Listener& listener)
    : session_(session), query_(query), listener_(listener) {
  // A trustee that is no object of the domain is looked for among the well-known principals of the configuration.
  if (query.question == AclQuestion::Trustees) session.details().Require(u"CONFIGURATION_NAMING_CONTEXT");
  if (!query.trustee) return;
  Texts sids = GetMemberOfValuesforTrustee(session, *query.trustee).sids;
  sids.push_back(*query.trustee);
  LogTrusteeSids(kDetail, sids);
  for (const Text& text : sids) {
    if (const std::optional<Sid> sid = Sid::Parse(text)) holders_.insert(*sid);
  }
}

Names AclSearch::AttributesFor(const AclQuery& query) {
  Names names = query.attributes;
  names.insert(names.end(), {kSecurityDescriptorAttribute, u"objectClass"});
  if (ContainsIgnoreCase(names, kPrimaryGroupId)) names.emplace_back(u"objectSID");
  if (query.question == AclQuestion::FullControlEntries) names.emplace_back(kCanonicalName);
  return names;
}

void AclSearch::FetchACL(const Row& object) const {
  Log(kDetail, "Fetching ACL Starts");
  if (!query_.objectTypes.Admits(object)) return;

  Result<SecurityDescriptor> descriptor = DescriptorOf(object);
  if (!descriptor) {
    Log(kCourse, "Failed in getting nTSecurityDescriptor:%x", descriptor.error());
    if (descriptor.error() == hresult::kPropertyNotFound) Log(kCourse, "NULL value in pAttrInfo");
    return;
  }
  CheckACE(object, AllowAndDenyEntries(DaclOf(*std::move(descriptor))));
  Log(kDetail, "Fetching ACL Finished");
}

void AclSearch::CheckACE(const Row& object, const Acl& entries) const {
  switch (query_.question) {
    case AclQuestion::Trustees:
      return SendTrusteeRows(entries);
    case AclQuestion::FullControlEntries:
      return SendFullControlRows(object, entries);
    case AclQuestion::NothingInherited:
      if (std::ranges::none_of(entries, &Ace::IsInherited)) UpdateUI(object);
      return;
    case AclQuestion::AnyPermissionOfTrustee:
    case AclQuestion::FullControlOfTrustee:
      Log(kDetail, "Checking One Object Finished");
      if (std::ranges::any_of(entries, [&](const Ace& ace) { return IsHeldByTrustee(ace); })) UpdateUI(object);
      return;
  }
}

bool AclSearch::IsHeldByTrustee(const Ace& ace) const {
  return holders_.contains(ace.trustee) && (query_.question != AclQuestion::FullControlOfTrustee || IsFullControl(ace));
}

void AclSearch::SendTrusteeRows(const Acl& entries) const {
  std::unordered_set<Sid> seen;
  for (const Ace& ace : entries) {
    if (!seen.insert(ace.trustee).second) continue;
    if (const std::optional<Properties> row = GetSidproperties(session_, ace.trustee)) listener_.AddRow(*row);
  }
}

void AclSearch::SendFullControlRows(const Row& object, const Acl& entries) const {
  std::optional<Text> name = object.GetText(kCanonicalName);
  if (!name) name = GetFQDN(session_, object.dn);
  for (const Ace& ace : entries) {
    if (!IsFullControl(ace)) continue;
    const Properties row;
    row.Put(ace.trustee.ToString(), *name);
    listener_.AddRow(row);
  }
}

void AclSearch::UpdateUI(Row object) const {
  // The row builder would leave a large group with the first range of its members.
  for (Attribute& attribute : object.attributes) {
    if (!attribute.IsPartial()) continue;
    const Result<DirectoryEntry> entry = session_.OpenDN(object.dn);
    const Status status = entry ? entry->ReadRemainingValues(attribute) : entry.error();
    if (!status.ok()) Log(kCourse, "Error in reading all values of %ws,hr:%x", attribute.name, status);
  }
  const Properties row = BuildRow(session_, object, query_.attributes, kObjectRows);
  NamePrimaryGroup(session_, object, query_.attributes, row);
  listener_.AddRow(row);
}

}  // namespace vekt
