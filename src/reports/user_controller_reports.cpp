#include "base/filter.h"
#include "reports/controller_search.h"
#include "reports/user_reports.h"

namespace vekt {
namespace {

/// The objects that `classes` selects and that have one of these DNs; without any DNs, all that it selects.
Text BuildDistinguishedNameFilter(TextView classes, const Texts& dns) {
  if (dns.empty()) return Concat(u"(&", classes, u")");
  const Text names = EqualityClauses(u"distinguishedName", dns);
  return Concat(u"(&", classes, u"(|", names, u"))");
}

void GetUsersRealLastLogonOnDC(const Session& session, TextView container, TextView controller, TextView filter,
                               const Names& attributes, const Listener& listener) {
  SearchController(session,
                   {.start = "Getting UsersRealLastLogon Starts With DC:%ws",
                    .end = "Getting UsersRealLastLogon Finished",
                    .filter = filter},
                   container, controller, attributes, listener);
}

}  // namespace

void UserReports::GetRecentlyBadLoginUsers(const Text& container, const Text& controller, const Text& filter,
                                           const Names& attributes, const Listener& listener) {
  SearchController(*this,
                   {.start = "Getting RecentlyBadLoginUsers starts with dcName: %ws",
                    .end = "Getting RecentlyBadLoginUsers Finished",
                    .filter = filter},
                   container, controller, attributes, listener);
}

void UserReports::GetInActiveUsers(const Text& container, const Text& controller, const Text& filter,
                                   const Names& attributes, const Listener& listener) {
  SearchController(
      *this,
      {.start = "Getting InActiveUsers Starts With DC:%ws", .end = "Getting Inactive Users Finished", .filter = filter},
      container, controller, attributes, listener);
}

void UserReports::GetRecentlyLoggedOnUsers(const Text& container, const Text& controller, const Names& attributes,
                                           const Text& filter, const Listener& listener) {
  SearchController(*this,
                   {.start = "Getting RecentlyLoggedOnUsers starts With DC %ws",
                    .end = "Getting RecentlyLoggedOnUsers Finished",
                    .filter = filter},
                   container, controller, attributes, listener);
}

void UserReports::GetSearchObjects(const Text& container, const Text& controller, const Text& filter,
                                   const Names& attributes, const Listener& listener) {
  SearchController(
      *this,
      {.start = "Getting Objects With DC:%ws", .filter = filter, .fallbackLine = "SSL bind not supoorted in dc %ws"},
      container, controller, attributes, listener);
}

void UserReports::GetNeverLoggedInUsers(const Text& container, const Text& controller, const Names& attributes,
                                        const Listener& listener) {
  constexpr TextView kFilter =
      u"(&(objectCategory=person)(objectClass=user)(!(sAMAccountType=805306370))(&(|(!lastlogon=*)(lastlogon=0))(|(!lastlogontimestamp=*)(lastlogontimestamp=0))))";
  SearchController(*this,
                   {.start = "Getting NeverLoggedInUsers Starts With DC: %ws",
                    .end = "Getting NeverLoggedInUsers Finished",
                    .filter = kFilter},
                   container, controller, attributes, listener);
}

void UserReports::GetUsersRealLastLogon(const Text& container, const Text& controller, const Texts& dns,
                                        const Names& attributes, const Listener& listener) {
  constexpr TextView kUsers = u"(objectclass=user)(objectCategory=person)(!(sAMAccountType=805306370))";
  GetUsersRealLastLogonOnDC(*this, container, controller, BuildDistinguishedNameFilter(kUsers, dns), attributes,
                            listener);
}

void UserReports::GetOtherDomainObjects(const Text& container, const Text& controller, const Texts& dns,
                                        const Names& attributes, const Listener& listener) {
  constexpr TextView kAccounts =
      u"(|(&(objectclass=user)(objectCategory=person)(!(sAMAccountType=805306370)))"
      u"(&(objectcategory=computer)(objectClass=computer)))";
  GetUsersRealLastLogonOnDC(*this, container, controller, BuildDistinguishedNameFilter(kAccounts, dns), attributes,
                            listener);
}

}  // namespace vekt
