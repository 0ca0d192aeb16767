#include "reports/user_reports.h"

#include "base/filter.h"

namespace vekt {

void UserReports::GetUsers(const Text& container, const Names& attributes, const Listener& listener) {
  RunEngineReport({.start = "Getting All Users Starts", .end = "Getting All Users Finished", .filter = kAllUsers},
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

void UserReports::GetUsersWithEmptyAttributes(const Text& container, const Text& filter, const Names& attributes,
                                              const Listener& listener) {
  RunEngineReport({.start = "Getting UsersWithEmptyAttributes Starts",
                   .end = "Getting UsersWithEmptyAttributes Finished",
                   .filter = filter},
                  container, attributes, listener);
}

void UserReports::GetManagerBasedUsers(const Text& container, const Text& manager, const Names& attributes,
                                       const Listener& listener) {
  const Text filter = Format("(&(objectcategory=person)(objectClass=user)(!(sAMAccountType=805306370))(manager=%s))",
                             EscapeLdapFilterValue(manager));
  RunEngineReport(
      {.start = "Getting Manager Based Users starts", .end = "Getting Manager Based Users Finished", .filter = filter},
      container, attributes, listener);
}

void UserReports::GetUnManagedUsers(const Text& container, const Names& attributes, const Listener& listener) {
  RunEngineReport({.start = "Getting UnManaged User starts",
                   .end = "Getting UnManaged Users Finished",
                   .filter = u"(&(objectcategory=person)(objectClass=user)(!(sAMAccountType=805306370))(!manager=*))"},
                  container, attributes, listener);
}

void UserReports::GetAllManagerUsers(const Text& container, const Names& attributes, const Listener& listener) {
  RunEngineReport(
      {.start = "Getting Manager User starts",
       .end = "Getting Manager Users Finished",
       .filter = u"(&(objectcategory=person)(objectClass=user)(!(sAMAccountType=805306370))(directReports=*))"},
      container, attributes, listener);
}

void UserReports::GetPwdNeverExpireUsers(const Text& container, const Names& attributes, const Listener& listener) {
  RunEngineReport(
      {.start = "Getting PwdNeverExpireUsers starts",
       .end = "Getting PwdNeverExpireUsers Finished",
       .filter =
           u"(&(objectCategory=person)(objectClass=user)(!(sAMAccountType=805306370))(userAccountControl:1.2.840.113556.1.4.803:=65536))"},
      container, attributes, listener);
}

void UserReports::GetPwdNotRequiredUsers(const Text& container, const Names& attributes, const Listener& listener) {
  RunEngineReport(
      {.start = "Getting PwdNotRequiredUsers starts",
       .end = "Getting PwdNotRequiredUsers Finished",
       .filter =
           u"(&(objectCategory=person)(objectClass=user)(!(sAMAccountType=805306370))(userAccountControl:1.2.840.113556.1.4.803:=32))"},
      container, attributes, listener);
}

void UserReports::GetUsersWithScriptPath(const Text& container, const Names& attributes, const Listener& listener) {
  RunEngineReport(
      {.start = "Getting UsersWithScriptPath starts",
       .end = "Getting UsersWithScriptPath Finished",
       .filter = u"(&(objectCategory=person)(objectClass=user)(!(sAMAccountType=805306370))(scriptPath=*))"},
      container, attributes, listener);
}

void UserReports::GetUsersWithoutScriptPath(const Text& container, const Names& attributes, const Listener& listener) {
  RunEngineReport(
      {.start = "Getting UsersWithoutScriptPath starts",
       .end = "Getting UsersWithoutScriptPath Finished",
       .filter = u"(&(objectCategory=person)(objectClass=user)(!(sAMAccountType=805306370))(!(scriptPath=*)))"},
      container, attributes, listener);
}

void UserReports::GetMustChangePwdUsers(const Text& container, const Names& attributes, const Listener& listener) {
  RunEngineReport(
      {.start = "Getting MustChangePwdUsers starts",
       .end = "Getting MustChangePwdUsers Finished",
       .filter =
           u"(&(objectCategory=person)(objectClass=user)(pwdLastSet=0)(!userAccountControl:1.2.840.113556.1.4.803:=65536))"},
      container, attributes, listener);
}

void UserReports::GetLyncEnabledUsers(const Text& container, const Names& attributes, const Listener& listener,
                                      bool enabled) {
  const TextView filter = enabled ? u"(&(objectCategory=person)(objectClass=user)(msRTCSIP-UserEnabled=TRUE))"
                                  : u"(&(objectCategory=person)(objectClass=user)(!(msRTCSIP-UserEnabled=TRUE)))";
  RunEngineReport(
      {.start = "Getting LyncEnabledUsers Started", .end = "Getting LyncEnabledUsers Finished", .filter = filter},
      container, attributes, listener);
}

void UserReports::GetLogonRestrictionUsers(const Text& container, const Text& computer, const Names& attributes,
                                           const Listener& listener) {
  // The workstations are one comma-separated value, in which the computer may stand alone, first, within or last.
  const Text name = EscapeLdapFilterValue(computer);
  const Text filter = Format(
      "(&(objectClass=user)(objectCategory=person)(userWorkstations=*)(!(userWorkstations=%s))(!(userWorkstations=%s,*))(!(userWorkstations=*,%s,*))(!(userWorkstations=*,%s)))",
      name, name, name, name);
  RunEngineReport(
      {.start = "GetLogonRestrictionUsers Starts", .end = "GetLogonRestrictionUsers Finished", .filter = filter},
      container, attributes, listener);
}

void UserReports::GetAllPrinters(const Text& container, const Names& attributes, const Listener& listener) {
  RunEngineReport({.start = "Getting AllPrinters Starts",
                   .end = "Getting AllPrinters Finished",
                   .filter = u"(&(objectClass=printQueue)(objectCategory=printQueue))"},
                  container, attributes, listener);
}

}  // namespace vekt
