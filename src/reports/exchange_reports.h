/*
 * Lists mail users and groups by searching the directory, with one method for each question. A
 * method names the log lines for its start and end and an LDAP filter, and passes them with the
 * container, the attributes and the listener to RunEngineReport, inherited from ReportBase.
 * GetUsersWithoutMailBox instead opens the container itself and calls GetMembers, so that it can
 * handle a failed bind in its own way. The class adds no data members, so no report leaves
 * anything behind in it for the next.
 */
#pragma once

#include "core/report_base.h"

namespace vekt {

/// The reports on mail recipients. They read what the directory holds, and contact no mail server.
class ExchangeReports : public ReportBase {
 public:
  // mail_recipient_reports.cpp
  void GetMailBoxEnabledUsers(const Text& container, const Names& attributes, const Listener& listener);
  void GetUsersWithoutMailBox(const Text& container, const Names& attributes, const Listener& listener);
  void GetMailEnabledUsers(const Text& container, const Names& attributes, const Listener& listener);
  void GetMailEnabledGroups(const Text& container, const Names& attributes, const Listener& listener);
  void GetDynamicDistributionGroups(const Text& container, const Names& attributes, const Listener& listener);
  void GetUsersHideFromExchAddresslist(const Text& container, const Names& attributes, const Listener& listener);
  // `recipient` is compared as a whole with `altRecipient`, which holds a distinguished name, so a
  // display name or a part of the name finds nothing.
  void GetForwardToBasedUsers(const Text& container, const Text& recipient, const Names& attributes,
                              const Listener& listener);
  // `ending` may begin in the middle of a word: `mail.test` also finds addresses that end in
  // `webmail.test`. Put the @ in front to pin down the whole domain.
  void GetProxyAddressBasedUsers(const Text& container, const Text& ending, const Names& attributes,
                                 const Listener& listener);
  void GetProxyAddressBasedGroups(const Text& container, const Text& ending, const Names& attributes,
                                  const Listener& listener);
  /// Always empty: only a mail server could tell.
  ArrayList GetMailBoxRights() { return {}; }

  // mail_access_reports.cpp
  void GetOWADisabledUsers(const Text& container, const Names& attributes, const Listener& listener);
  void GetOWAEnabledUsers(const Text& container, const Names& attributes, const Listener& listener);
  void GetPOP3DisabledUsers(const Text& container, const Names& attributes, const Listener& listener);
  void GetPOP3EnabledUsers(const Text& container, const Names& attributes, const Listener& listener);
  void GetIMAP4DisabledUsers(const Text& container, const Names& attributes, const Listener& listener);
  void GetIMAP4EnabledUsers(const Text& container, const Names& attributes, const Listener& listener);
  // Looks only at mailboxes without `msExchVersion`, while GetOMADisabledUsers takes a mailbox of
  // either sort, so the two lists need not add up to all mailboxes.
  void GetOMAEnabledUsers(const Text& container, const Names& attributes, const Listener& listener);
  void GetOMADisabledUsers(const Text& container, const Names& attributes, const Listener& listener);
  void GetSyncDisabledUsers(const Text& container, const Names& attributes, const Listener& listener);
  void GetSyncEnabledUsers(const Text& container, const Names& attributes, const Listener& listener);

  // mail_limit_reports.cpp
  void GetUsersWithoutDefaultStorageLimit(const Text& container, const Names& attributes, const Listener& listener);
  void GetUsersWithDefaultStorageLimit(const Text& container, const Names& attributes, const Listener& listener);
  // From here to the recipient limits, a default means that the user has no value of its own for
  // the limit, and a restriction means that it has one.
  void GetUsersWithDefaultSendingLimit(const Text& container, const Names& attributes, const Listener& listener);
  void GetUsersWithRestrictedSendingLimit(const Text& container, const Names& attributes, const Listener& listener);
  void GetUsersWithDefaultReceivingLimit(const Text& container, const Names& attributes, const Listener& listener);
  void GetUsersWithRestrictedReceivingLimit(const Text& container, const Names& attributes, const Listener& listener);
  void GetUsersWithDefaultRecipLimit(const Text& container, const Names& attributes, const Listener& listener);
  void GetUsersWithRestrictedRecipLimit(const Text& container, const Names& attributes, const Listener& listener);
  void GetUsersWithMessageRestrictions(const Text& container, const Names& attributes, const Listener& listener);
  void GetUsersWithoutMessageRestrictions(const Text& container, const Names& attributes, const Listener& listener);

  // By direct membership in the mail-enabled distribution groups of the whole domain: distribution_list_reports.cpp.
  void GetDistributionlist(const Text& container, const Names& attributes, const Listener& listener);
  void GetNonDistributionlist(const Text& container, const Names& attributes, const Listener& listener);
};

}  // namespace vekt
