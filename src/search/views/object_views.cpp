#include "search/views/object_views.h"

#include "base/dn.h"
#include "core/object_properties.h"
#include "search/views/shared_tabs.h"

namespace vekt {
namespace {

std::vector<Tab> ManagedObjectTabs(Names generalKeys, std::vector<Alias> generalAliases = {}) {
  return {{.name = u"General", .keys = std::move(generalKeys), .aliases = std::move(generalAliases)},
          ObjectTab(),
          ManagedByTab()};
}

}  // namespace

Properties GetObjectTabs(const Session& session, const Text& guid, const Texts& tabs) {
  const ViewKind kind{.tabs = {ObjectTab()},
                      .start = "Getting Object : %ws\n",
                      .end = "Finished the Object %ws \n",
                      .failureWithPath = "Error in getting the Object for the query %ws and the error code is : %x\n"};
  return ReadViewByGuid(session, kind, guid, tabs);
}

Properties GetObjectFromGUID(const Session& session, const Text& guid, const Names& attributes) {
  return GetObjectProperties(session, GuidName(guid), attributes);
}

Properties GetComputerObject(const Session& session, const Text& guid, const Texts& tabs) {
  const ViewKind kind{.objectClass = u"user",
                      .tabs = {{.name = u"General",
                                .keys = {u"name", u"dnsHostName", u"description"},
                                .fill = FillAccountControlFlags,
                                .needs = {u"userAccountControl"}},
                               {.name = u"OperatingSystem",
                                .keys = {u"operatingSystem", u"operatingSystemVersion", u"operatingSystemServicePack"}},
                               {.name = u"Location", .keys = {u"location"}},
                               AccountGroupsTab(),
                               ObjectTab(),
                               ManagedByTab()},
                      .start = "Getting Computer Object : %ws\n",
                      .end = "Finished the Computer Object : %ws\n",
                      .failure = "Error in Getting Computer Object : %x\n"};
  return ReadViewByGuid(session, kind, guid, tabs);
}

Properties GetOUObject(const Session& session, const Text& guid, const Texts& tabs) {
  const std::vector<Alias> aliases = {{u"description", u"description"},
                                      {u"faxNumber", u"facsimileTelephoneNumber"},
                                      {u"localityName", u"l"},
                                      {u"postalAddress", u"postalAddress"}};
  const ViewKind kind{.objectClass = u"organizationalUnit",
                      .tabs = ManagedObjectTabs({u"telephoneNumber", u"street", u"st", u"postalCode", u"co"}, aliases),
                      .start = "Getting OU Object : %ws\n",
                      .end = "Finished the OU Object %ws \n",
                      .failureWithPath = "Error in getting OU Object for the query %ws and the error code is : %x\n"};
  return ReadViewByGuid(session, kind, guid, tabs);
}

Properties GetSharedFolderObject(const Session& session, const Text& guid, const Texts& tabs) {
  const ViewKind kind{.tabs = ManagedObjectTabs({u"uNCName", u"description", u"keywords"}),
                      .start = "Getting Shared Folder Object : %ws\n",
                      .end = "Finished the shared folder object %ws \n",
                      .failure = "Error in getting the shared folder object : %x\n"};
  return ReadViewByGuid(session, kind, guid, tabs);
}

Properties GetPrinterObject(const Session& session, const Text& guid, const Texts& tabs) {
  const ViewKind kind{.tabs = ManagedObjectTabs({u"location", u"description", u"driverName", u"printColor",
                                                 u"printStaplingSupported", u"printDuplexSupported"}),
                      .start = "Getting Printer Object : %ws\n",
                      .end = "Finished the Printer Object %ws \n",
                      .failure = "Error in getting the Printer Object : %x\n"};
  return ReadViewByGuid(session, kind, guid, tabs);
}

Properties GetDomainDNSObject(const Session& session, const Text& guid, const Texts& tabs) {
  const ViewKind kind{.objectClass = u"domainDNS",
                      .tabs = ManagedObjectTabs({u"name", u"description"}),
                      .start = "Getting Domain Object : %ws\n",
                      .end = "Finished the Domain Object %ws \n",
                      .failure = "Error in getting the Domain Object : %x\n"};
  return ReadViewByGuid(session, kind, guid, tabs);
}

}  // namespace vekt
