#include "base/filter.h"
#include "core/deleted_report.h"
#include "groups/membership.h"
#include "reports/computer_reports.h"
#include "reports/controller_search.h"

namespace vekt {
namespace {

Text OperatingSystemFilter(TextView system, TextView servicePack) {
  if (servicePack.empty()) {
    return Format(
        "(&(objectCategory=computer)(objectClass=computer)(operatingSystem=%s)(!(operatingSystemServicePack=*)))",
        EscapeLdapFilterValue(system));
  }
  return Format(
      "(&(objectCategory=computer)(objectClass=computer)(operatingSystem=%s)(operatingSystemServicePack=%s*))",
      EscapeLdapFilterValue(system), EscapeLdapFilterValue(servicePack));
}

}  // namespace

void ComputerReports::GetAllComputers(const Text& container, const Text& controller, const Names& attributes,
                                      const Listener& listener) {
  SearchController(*this,
                   {.start = "Getting All Computer starts with dc name: %ws",
                    .end = "Getting All Computers Finished",
                    .filter = u"(&(objectcategory=computer)(objectClass=computer))"},
                   container, controller, attributes, listener);
}

void ComputerReports::GetComputersOfDuplicateAttributes(const Text& container, const Names& attributes,
                                                        const Listener& listener) {
  GetAllComputers(container, details().chosenDC, attributes, listener);
}

void ComputerReports::GetActiveComputers(const Text& container, const Text& controller, const Text& filter,
                                         const Names& attributes, const Listener& listener) {
  SearchController(*this,
                   {.start = "Getting ActiveComputers starts With DC %ws",
                    .end = "Getting active computers Finished",
                    .filter = filter},
                   container, controller, attributes, listener);
}

void ComputerReports::GetInActiveObjects(const Text& container, const Text& controller, const Text& filter,
                                         const Names& attributes, const Listener& listener) {
  SearchController(*this,
                   {.start = "Getting InActiveComputers starts With DC %ws",
                    .end = "Getting inactive computers Finished",
                    .filter = filter},
                   container, controller, attributes, listener);
}

void ComputerReports::GetInActiveComputers(const Text& container, const Text& filter, const Names& attributes,
                                           const Listener& listener) {
  RunEngineReport(
      {.start = "Getting InActiveComputers starts", .end = "Getting inactive computers Finished", .filter = filter},
      container, attributes, listener);
}

void ComputerReports::GetManagedComputers(const Text& container, const Names& attributes, const Listener& listener) {
  RunEngineReport({.start = "Getting Managed Computer starts",
                   .end = "Getting Managed Computers Finished",
                   .filter = u"(&(objectcategory=computer)(managedBy=*))"},
                  container, attributes, listener);
}

void ComputerReports::GetUnManagedComputers(const Text& container, const Names& attributes, const Listener& listener) {
  RunEngineReport({.start = "Getting UnManaged Computer starts",
                   .end = "Getting UnManaged Computers Finished",
                   .filter = u"(&(objectcategory=computer)(!managedBy=*))"},
                  container, attributes, listener);
}

void ComputerReports::GetRecentlyModifiedComputers(const Text& container, const Names& attributes,
                                                   const Listener& listener, const Text& filter) {
  RunEngineReport({.start = "Getting RecentlyModifiedComputers starts",
                   .end = " GetRecentlyModifiedComputers Finished",
                   .filter = filter},
                  container, attributes, listener);
}

void ComputerReports::GetRecentlyCreatedComputers(const Text& container, const Names& attributes,
                                                  const Listener& listener, const Text& filter) {
  RunEngineReport({.start = "Getting RecentlyCreatedComputers starts",
                   .end = " GetRecentlyCreatedComputers Finished",
                   .filter = filter},
                  container, attributes, listener);
}

void ComputerReports::GetRecentlyDeletedComputers(const Text& filter, const Names& attributes,
                                                  const Listener& listener) {
  RunDeletedReport(*this,
                   {.start = "Getting RecentlyDeletedComputers Starts",
                    .end = "Getting RecentlyDeletedComputers Finished",
                    .objectClass = u"computer"},
                   filter, attributes, listener);
}

void ComputerReports::GetOSBasedComputers(const Text& container, const Names& attributes, const Listener& listener,
                                          const Text& system, const Text& servicePack) {
  RunEngineReport({.start = "Getting OSBasedComputers starts",
                   .end = "Get OSBasedComputers Finished",
                   .filter = OperatingSystemFilter(system, servicePack)},
                  container, attributes, listener);
}

void ComputerReports::GetComputersNotInGroup(const Text& container, const Text& group, const Names& attributes,
                                             const Listener& listener) {
  const ReportLines lines{"GetComputersNotInGroup Starts", "GetComputersNotInGroup Finished",
                          "[ldapDCPath %ws\t networkUserName %ws\t]\t"};
  RunReport(lines, container, [&](const DirectoryEntry& base) {
    GetObjectsNotInGroup(*this, base, group, AccountClass::Computer, attributes, listener);
  });
}

}  // namespace vekt
