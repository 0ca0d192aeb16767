#include "reports/contact_reports.h"

#include "core/deleted_report.h"

namespace vekt {

void ContactReports::GetAllContacts(const Text& container, const Names& attributes, const Listener& listener) {
  RunEngineReport({.start = "Getting All Contacts Starts",
                   .end = "Getting All Contacts Finished",
                   .filter = u"(&(objectCategory=person)(objectClass=contact))"},
                  container, attributes, listener);
}

void ContactReports::GetMailEnabledContacts(const Text& container, const Names& attributes, const Listener& listener) {
  RunEngineReport({.start = "Getting MailEnabledContacts Started",
                   .end = "Getting MailEnabledContacts Finished",
                   .filter = u"(&(objectCategory=person)(objectClass=contact)(mailnickname=*)(targetAddress=*))"},
                  container, attributes, listener);
}

void ContactReports::GetRecentlyModifiedContacts(const Text& filter, const Text& container, const Names& attributes,
                                                 const Listener& listener) {
  RunEngineReport({.start = "Getting RecentlyModifiedContacts starts",
                   .end = "GetRecentlyModifiedContacts Finished",
                   .filter = filter},
                  container, attributes, listener);
}

void ContactReports::GetRecentlyCreatedContacts(const Text& filter, const Text& container, const Names& attributes,
                                                const Listener& listener) {
  RunEngineReport({.start = "Getting RecentlyCreatedContacts starts",
                   .end = " GetRecentlyCreatedContacts Finished",
                   .filter = filter},
                  container, attributes, listener);
}

void ContactReports::GetRecentlyDeletedContacts(const Text& filter, const Names& attributes, const Listener& listener) {
  RunDeletedReport(*this,
                   {.start = "Getting RecentlyDeletedContacts Started",
                    .end = "Getting RecentlyDeletedContacts Finished",
                    .objectClass = u"contact",
                    .pathLevel = kCourse},
                   filter, attributes, listener);
}

}  // namespace vekt
