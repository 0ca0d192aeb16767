// What a recipient may store, send and receive.
#include "reports/exchange_reports.h"
#include "reports/mail_conditions.h"

namespace vekt {

// Needs a stored FALSE, so a user on whom `mDBUseDefaults` was never set is not listed. The filter
// asks for no mailbox attributes, unlike the reports on sending limits.
void ExchangeReports::GetUsersWithoutDefaultStorageLimit(const Text& container, const Names& attributes,
                                                         const Listener& listener) {
  RunEngineReport({.start = "Getting UsersWithoutDefaultStorageLimit starts",
                   .end = "Getting UsersWithoutDefaultStorageLimit Finished",
                   .filter = u"(&(objectCategory=person)(objectClass=user)(mDBUseDefaults=FALSE))"},
                  container, attributes, listener);
}

// Needs a stored TRUE, so a user without the attribute is in neither storage report. LDAP writes
// its boolean values in capitals.
void ExchangeReports::GetUsersWithDefaultStorageLimit(const Text& container, const Names& attributes,
                                                      const Listener& listener) {
  RunEngineReport({.start = "Getting UsersWithtDefaultStorageLimit starts",
                   .end = "Getting UsersWithDefaultStorageLimit Finished",
                   .filter = u"(&(objectCategory=person)(objectClass=user)(mDBUseDefaults=TRUE))"},
                  container, attributes, listener);
}

// The absence of `submissionContLength` is what makes the limit a default one. The size that then
// applies is not part of the result.
void ExchangeReports::GetUsersWithDefaultSendingLimit(const Text& container, const Names& attributes,
                                                      const Listener& listener) {
  RunEngineReport({.start = "Getting UsersWithDefaultSendingLimit starts",
                   .end = "Getting UsersWithDefaultSendingLimit Finished",
                   .filter = AllOf(kMailbox, u"(!(submissionContLength=*))")},
                  container, attributes, listener);
}

// Tests for presence alone: any stored number counts as a restriction, even 0 or one larger than
// the default.
void ExchangeReports::GetUsersWithRestrictedSendingLimit(const Text& container, const Names& attributes,
                                                         const Listener& listener) {
  RunEngineReport({.start = "Getting UsersWithRestrictedSendingLimit starts",
                   .end = "Getting UsersWithRestrictedSendingLimit Finished",
                   .filter = AllOf(kMailbox, u"(submissionContLength=*)")},
                  container, attributes, listener);
}

// Starts from kRecipient rather than kMailbox, because mail can also be addressed to a user whose
// mailbox is elsewhere. A user with a nickname and only a `targetAddress` can be listed here, but
// not in the reports on sending limits.
void ExchangeReports::GetUsersWithDefaultReceivingLimit(const Text& container, const Names& attributes,
                                                        const Listener& listener) {
  RunEngineReport({.start = "Getting UsersWithDefaultReceivingLimit starts",
                   .end = "Getting UsersWithDefaultReceivingLimit Finished",
                   .filter = AllOf(kRecipient, u"(!(delivContLength=*))")},
                  container, attributes, listener);
}

// Uses the same base condition as GetUsersWithDefaultReceivingLimit, so that a recipient falls
// into one of the two lists according to `delivContLength` alone. Change the base in both or they
// stop being complementary.
void ExchangeReports::GetUsersWithRestrictedReceivingLimit(const Text& container, const Names& attributes,
                                                           const Listener& listener) {
  RunEngineReport({.start = "Getting UsersWithRestrictedReceivingLimit starts",
                   .end = "Getting UsersWithRestrictedReceivingLimit Finished",
                   .filter = AllOf(kRecipient, u"(delivContLength=*)")},
                  container, attributes, listener);
}

// Concerns the number of recipients of a message, not its size, and so is independent of the
// sending limit: a mailbox can have the default for one and its own value for the other.
void ExchangeReports::GetUsersWithDefaultRecipLimit(const Text& container, const Names& attributes,
                                                    const Listener& listener) {
  RunEngineReport({.start = "Getting UsersWithDefaultRecipLimit starts",
                   .end = "Getting UsersWithDefaultRecipLimit Finished",
                   .filter = AllOf(kMailbox, u"(!(msExchRecipLimit=*))")},
                  container, attributes, listener);
}

// As with the other limits, a stored value counts whatever it is. To show the number itself, the
// caller has to request `msExchRecipLimit` among the attributes.
void ExchangeReports::GetUsersWithRestrictedRecipLimit(const Text& container, const Names& attributes,
                                                       const Listener& listener) {
  RunEngineReport({.start = "Getting UsersWithRestrictedRecipLimit starts",
                   .end = "Getting UsersWithRestrictedRecipLimit Finished",
                   .filter = AllOf(kMailbox, u"(msExchRecipLimit=*)")},
                  container, attributes, listener);
}

// One of the four attributes is enough. They hold the senders, and the groups of senders, that are
// accepted or refused, so a user who accepts mail from named senders is listed just like one who
// refuses some.
void ExchangeReports::GetUsersWithMessageRestrictions(const Text& container, const Names& attributes,
                                                      const Listener& listener) {
  RunEngineReport(
      {.start = "Getting UsersWithMessageRestrictions starts",
       .end = "Getting UsersWithMessageRestrictions Finished",
       .filter = AllOf(kRecipient, u"(|(authOrig=*)(unauthOrig=*)(dLMemSubmitPerms=*)(dLMemRejectPerms=*))")},
      container, attributes, listener);
}

// The four negated terms stand side by side, and AllOf puts them straight into its outer `&`, so
// all four attributes must be absent. This is the negation of the `|` in
// GetUsersWithMessageRestrictions; an attribute added there needs a negated term here.
void ExchangeReports::GetUsersWithoutMessageRestrictions(const Text& container, const Names& attributes,
                                                         const Listener& listener) {
  RunEngineReport(
      {.start = "Getting UsersWithoutMessageRestrictions starts",
       .end = "Getting UsersWithoutMessageRestrictions Finished",
       .filter = AllOf(kRecipient, u"(!(authOrig=*))(!(unauthOrig=*))(!(dLMemSubmitPerms=*))(!(dLMemRejectPerms=*))")},
      container, attributes, listener);
}

}  // namespace vekt
