#include "search/views/shared_tabs.h"

#include "core/object_properties.h"
#include "core/primary_group.h"
#include "core/references.h"

namespace vekt {
namespace {

constexpr char16_t kCanonicalName[] = u"canonicalName";

struct FlagKey {
  uint32_t bit;
  TextView key;
};

constexpr FlagKey kAccountControlKeys[] = {
    {0x1, u"script"},
    {0x2, u"accountDisabled"},
    {0x8, u"homeDirRequired"},
    {0x10, u"lockOut"},
    {0x20, u"passwordNotRequired"},
    {0x40, u"passwordCannotChanged"},
    {0x80, u"encryptTextPasswordAllowed"},
    {0x100, u"tempDuplicateAccount"},
    {0x200, u"normalAccount"},
    {0x800, u"interDomainTrustAccount"},
    {0x1000, u"workStationTrustAccount"},
    {0x2000, u"serverTrustAccount"},
    {0x10000, u"dontExpirePassword"},
    {0x20000, u"mnsLogonAccount"},
    {0x40000, u"smartCardRequired"},
    {0x80000, u"trustedForDelegation"},
    {0x100000, u"notDelegated"},
    {0x200000, u"useDESKeyOnly"},
    // The bit says that pre-authentication is NOT required. Java knows the key by this name all the same.
    {0x400000, u"requirePreAuthentication"},
    {0x800000, u"passwordExpired"},
    {0x1000000, u"trustedToAuthenticateForDelegation"},
};

void FillManagedByTab(const ViewedObject& object, const Properties& tab) {
  const std::optional<Text> dn = object.row.GetText(u"managedBy");
  if (!dn) return;

  const Names keys = {u"physicalDeliveryOfficeName", u"streetAddress", u"l", u"st", u"co", u"telephoneNumber",
                      u"facsimileTelephoneNumber"};
  Names attributes = keys;
  attributes.emplace_back(kCanonicalName);
  const Result<DirectoryEntry> manager = object.session.OpenDN(*dn, attributes);
  if (!manager) return;
  for (const Text& key : keys) PutAttributeProperty(manager->attributes(), tab, key);
  if (const std::optional<Text> name = manager->attributes().GetText(kCanonicalName)) tab.Put(u"FQDN", *name);
}

std::optional<Text> CommonNameAt(const Session& session, const Text& path) {
  const Result<Reference> object = ReadReference(session, path);
  return object ? object->cn : std::nullopt;
}

void FillGroupNames(const ViewedObject& object, const Properties& tab) {
  const ArrayList names;
  for (const Text& dn : object.row.GetTexts(u"memberOf")) {
    if (const std::optional<Text> name = CommonNameAt(object.session, object.session.PathOf(dn))) names.Add(*name);
  }
  tab.Put(u"Groups", names);
}

void FillMemberOfTab(const ViewedObject& object, const Properties& tab) {
  FillGroupNames(object, tab);
  const std::optional<Sid> group = PrimaryGroupSid(object.row);
  if (!group) return;
  if (const std::optional<Text> name = CommonNameAt(object.session, object.session.GetSIDBindPath(*group))) {
    tab.Put(u"PrimaryGroup", *name);
  }
}

}  // namespace

Tab ObjectTab() {
  // The large integers are aliases of themselves, because a plain key leaves that type out.
  return {.name = u"Object",
          .keys = {u"ms-Mcs-AdmPwd", u"whenCreated", u"whenChanged", u"objectClass"},
          .aliases = {{u"ms-Mcs-AdmPwdExpirationTime", u"ms-Mcs-AdmPwdExpirationTime"},
                      {u"uSNCreated", u"uSNCreated"},
                      {u"uSNChanged", u"uSNChanged"},
                      {u"FQDN", kCanonicalName}}};
}

Tab ManagedByTab() { return {.name = u"ManagedBy", .fill = FillManagedByTab, .needs = {u"managedBy"}}; }

Tab GroupsTab() { return {.name = u"Groups", .fill = FillGroupNames, .needs = {u"memberOf"}}; }

Tab AccountGroupsTab() {
  return {.name = u"Groups", .fill = FillMemberOfTab, .needs = {u"memberOf", u"objectSID", u"primaryGroupID"}};
}

void FillAccountControlFlags(const ViewedObject& object, const Properties& tab) {
  const std::optional<int64_t> flags = object.row.GetInteger(u"userAccountControl");
  if (!flags) return;
  for (const auto& [bit, key] : kAccountControlKeys) tab.Put(key, TruthText((*flags & bit) != 0));
}

}  // namespace vekt
