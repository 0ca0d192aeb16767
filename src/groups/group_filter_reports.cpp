/*
 * Runs the group reports in which the directory's filter alone decides what is found. Each method
 * only puts together the log lines and the filter and passes them on with the caller's attributes
 * and listener. All go to RunEngineReport except the one on deleted groups, which has
 * RunDeletedReport and no container.
 */
#include "core/deleted_report.h"
#include "groups/group_reports.h"

namespace vekt {

void GroupReports::GetAllGroups(const Text& container, const Names& attributes, bool allMembers,
                                const Listener& listener) {
  RunEngineReport({.start = "Getting All Groups Starts",
                   .end = "Getting All Groups Finished",
                   .filter = u"(objectcategory=group)",
                   .allMembers = allMembers},
                  container, attributes, listener);
}

void GroupReports::GetManagedGroups(const Text& container, const Names& attributes, const Listener& listener) {
  RunEngineReport({.start = "Getting Managed Groups Starts",
                   .end = "Getting Managed Groups Finished",
                   .filter = u"(&(objectcategory=group)(managedBy=*))"},
                  container, attributes, listener);
}

void GroupReports::GetUnManagedGroups(const Text& container, const Names& attributes, const Listener& listener) {
  RunEngineReport({.start = "Getting UnManaged Groups Starts",
                   .end = "Getting UnManaged Groups Finished",
                   .filter = u"(&(objectcategory=group)(!managedBy=*))"},
                  container, attributes, listener);
}

// The caller's filter is used as it is. No group clause is added here, so the filter itself has to
// limit the result to groups as well as to the wanted period.
void GroupReports::GetRecentlyCreatedGroups(const Text& container, const Names& attributes, const Listener& listener,
                                            const Text& filter) {
  RunEngineReport({.start = "Getting Recently Created Groups Starts",
                   .end = "Getting Recently Created Groups Finished",
                   .filter = filter},
                  container, attributes, listener);
}

void GroupReports::GetRecentlyModifiedGroups(const Text& container, const Names& attributes, const Listener& listener,
                                             const Text& filter) {
  RunEngineReport({.start = "Getting Recently Modified Groups Starts",
                   .end = "Getting Recently Modified Groups Finished",
                   .filter = filter},
                  container, attributes, listener);
}

void GroupReports::GetRecentlyDeletedGroups(const Text& filter, const Names& attributes, const Listener& listener) {
  RunDeletedReport(*this,
                   {.start = "Getting Recently Deleted Groups Starts",
                    .end = "Getting Recently Deleted Groups Finished",
                    .objectClass = u"group"},
                   filter, attributes, listener);
}

}  // namespace vekt
