#include "reports/user_reports.h"

namespace vekt {

void UserReports::GetUsers(const Text& container, const Names& attributes, const Listener& listener) {
  RunEngineReport({.start = "Getting All Users Starts",
                   .end = "Getting All Users Finished",
                   .filter = u"(&(objectCategory=person)(objectClass=user)(!(sAMAccountType=805306370)))"},
                  container, attributes, listener);
}

void UserReports::GetEnabledAccounts(const Text& container, const Names& attributes, const Listener& listener) {
  RunEngineReport(
      {.start = "Getting EnabledAccounts starts",
       .end = "Getting EnabledAccounts Finished",
       .filter =
           u"(&(objectCategory=person)(objectClass=user)(!(sAMAccountType=805306370))(!(userAccountControl:1.2.840.113556.1.4.803:=2)))"},
      container, attributes, listener);
}

void UserReports::GetDialInAccessAllowedUsers(const Text& container, const Names& attributes,
                                              const Listener& listener) {
  RunEngineReport(
      {.start = "Getting DialInAccessAllowedUsers starts",
       .end = "Getting DialInAccessAllowedUsers Finished",
       .filter = u"(&(objectCategory=person)(objectClass=user)(!(sAMAccountType=805306370))(msNPAllowDialin=TRUE))"},
      container, attributes, listener);
}

void UserReports::GetDialInAccessDeniedUsers(const Text& container, const Names& attributes, const Listener& listener) {
  RunEngineReport(
      {.start = "Getting DialInAccessDeniedUsers starts",
       .end = "Getting DialInAccessDeniedUsers Finished",
       .filter = u"(&(objectCategory=person)(objectClass=user)(!(sAMAccountType=805306370))(msNPAllowDialin=FALSE))"},
      container, attributes, listener);
}

void UserReports::GetUsersOfDomainUsersGroupOnly(const Text& container, const Names& attributes,
                                                 const Listener& listener) {
  RunEngineReport(
      {.start = "Getting Users Of DomainUsersGroupOnly starts",
       .end = "Getting Users Of DomainUsersGroupOnly Finished",
       .filter =
           u"(&(objectCategory=person)(objectClass=user)(!(sAMAccountType=805306370))(primaryGroupID=513)(!(memberOf=*)))"},
      container, attributes, listener);
}

void UserReports::GetUsersWithFilter(const Text& container, const Names& attributes, const Listener& listener,
                                     const Text& filter) {
  RunEngineReport({.start = "Getting All Users Starts",
                   .end = "Getting All Users Finished",
                   .filter = filter,
                   .filterLine = "filter: %ws"},
                  container, attributes, listener);
}

void UserReports::GetUsersWithPhoto(const Text& container, const Names& attributes, const Text& filter,
                                    const Listener& listener) {
  RunEngineReport(
      {.start = "Getting Photo Based Users Starts", .end = "Getting Photo Based Users Finished", .filter = filter},
      container, attributes, listener);
}

}  // namespace vekt
