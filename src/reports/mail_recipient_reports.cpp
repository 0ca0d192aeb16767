// Who receives mail, and under which addresses.
#include "base/filter.h"
#include "core/search_engine.h"
#include "reports/exchange_reports.h"
#include "reports/mail_conditions.h"

namespace vekt {

// AllOf adds no further terms here, so kMailbox alone decides. It wants the nickname, `homeMDB`
// and `msExchHomeServerName` together; a user with only two of them is not listed.
void ExchangeReports::GetMailBoxEnabledUsers(const Text& container, const Names& attributes, const Listener& listener) {
  RunEngineReport({.start = "Getting MailBoxEnabledUsers Started",
                   .end = "Getting MailBoxEnabledUsers Finished",
                   .filter = AllOf(kMailbox)},
                  container, attributes, listener);
}

/// Alone among the reports, its entry for a failed bind carries the system's text.
void ExchangeReports::GetUsersWithoutMailBox(const Text& container, const Names& attributes, const Listener& listener) {
  // A user is listed without a nickname, or with a nickname but neither of the two mailbox
  // attributes. One with a nickname and `homeMDB` but no `msExchHomeServerName` fails both
  // alternatives, and also fails kMailbox. A user who only has an address elsewhere counts as
  // being without a mailbox.
  constexpr TextView kFilter =
      u"(&(objectCategory=person)(objectClass=user)(|(!mailnickname=*)(&(!homeMDB=*)(!msExchHomeServerName=*))))";
  // Needs a name: an unnamed LogScope would be destroyed at the end of this statement instead of
  // at the end of the report.
  const LogScope logged(kCourse, "Getting Users without MailBox  Started", "Getting Users without MailBox  Finished");
  const Text path = PathOf(container);
  Log(kDetail, kPathLine, path, details().credentials.user);
  const Result<DirectoryEntry> base = Open(path);
  // Success leaves the method here, so the lines below run only when `base` holds an error.
  if (base) return GetMembers(*this, *base, kFilter, attributes, listener);

  // The error goes to the caller's error list under the domain's name, with a message key chosen
  // by the code. The path is only in the log line that follows.
  errors().ReportWithText(details().domainName, Severity::Severe, base.error(), kReportBindKeys.For(base.error()));
  Log(kCourse, "Object Bind Failed,bind str: %ws,error code: %x", path, base.error());
}

// Does not exclude mailboxes: a user with a mailbox and a `targetAddress` as well is in this list
// and in that of GetMailBoxEnabledUsers.
void ExchangeReports::GetMailEnabledUsers(const Text& container, const Names& attributes, const Listener& listener) {
  RunEngineReport({.start = "Getting MailEnabledUsers Started",
                   .end = "Getting MailEnabledUsers Finished",
                   .filter = u"(&(objectCategory=person)(objectClass=user)(mailnickname=*)(targetAddress=*))"},
                  container, attributes, listener);
}

// A nickname is all that is asked of a group, so security groups that have one are listed along
// with distribution groups.
void ExchangeReports::GetMailEnabledGroups(const Text& container, const Names& attributes, const Listener& listener) {
  RunEngineReport({.start = "Getting MailEnabledGroups starts",
                   .end = "Getting MailEnabledGroups Finished",
                   .filter = kMailEnabledGroups},
                  container, attributes, listener);
}

// Such a group is an object of its own class, whose members are worked out by a query, so it is
// sought by class and not by the group category.
void ExchangeReports::GetDynamicDistributionGroups(const Text& container, const Names& attributes,
                                                   const Listener& listener) {
  RunEngineReport({.start = "Getting DynamicDistributionGroups starts",
                   .end = "Getting Dynamic Distribution Group Ends",
                   .filter = u"(objectClass=msExchDynamicDistributionList)"},
                  container, attributes, listener);
}

// Needs a stored TRUE; a recipient without the attribute is not listed.
void ExchangeReports::GetUsersHideFromExchAddresslist(const Text& container, const Names& attributes,
                                                      const Listener& listener) {
  RunEngineReport({.start = "Getting UsersHideFromExchAddresslist starts",
                   .end = "Getting UsersHideFromExchAddresslist Finished",
                   .filter = AllOf(kRecipient, u"(msExchHideFromAddressLists=TRUE)")},
                  container, attributes, listener);
}

// The name is escaped because parentheses, asterisks and backslashes mean something in a filter. A
// recipient called `Sales (East)` would otherwise end the term too early.
void ExchangeReports::GetForwardToBasedUsers(const Text& container, const Text& recipient, const Names& attributes,
                                             const Listener& listener) {
  RunEngineReport({.start = "Getting ForwardTo Based Users starts",
                   .end = "Getting ForwardTo Based Users Finished",
                   .filter = Format("(&(objectcategory=person)(objectClass=user)(altRecipient=%s))",
                                    EscapeLdapFilterValue(recipient))},
                  container, attributes, listener);
}

// The asterisk is part of the format and stays a wildcard, while one inside `ending` is escaped
// and stands for itself. An empty ending leaves `(proxyAddresses=*)`, which finds every user with
// any such address.
void ExchangeReports::GetProxyAddressBasedUsers(const Text& container, const Text& ending, const Names& attributes,
                                                const Listener& listener) {
  RunEngineReport({.start = "Getting ProxyAddress Based Users starts",
                   .end = "Getting ProxyAddress Based Users Finished",
                   .filter = Format("(&(objectcategory=person)(objectClass=user)(proxyAddresses=*%s))",
                                    EscapeLdapFilterValue(ending))},
                  container, attributes, listener);
}

// Matches as the report on users does, but within groups. It brings its own path line, which takes
// the path first and the user name second.
void ExchangeReports::GetProxyAddressBasedGroups(const Text& container, const Text& ending, const Names& attributes,
                                                 const Listener& listener) {
  RunEngineReport({.start = "Getting ProxyAddress Based Groups starts",
                   .end = "Getting ProxyAddress Based Groups Finished",
                   .filter = Format("(&(objectcategory=group)(objectClass=group)(proxyAddresses=*%s))",
                                    EscapeLdapFilterValue(ending)),
                   .pathLine = "[ldapDCPath %ws\t networkUserName %ws\t ]"},
                  container, attributes, listener);
}

}  // namespace vekt
