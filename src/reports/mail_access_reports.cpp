// How a mailbox may be reached. A value of `protocolSettings` is a protocol's name and fields, separated by "§", of
// which the first is 0 when it is switched off. A bit of `msExchOmaAdminWirelessEnable` switches a feature off.
#include "reports/exchange_reports.h"
#include "reports/mail_conditions.h"

namespace vekt {

// Either of two forms of value counts as switched off. The `http` form needs 0 and then 1 in its
// first two fields, so `http§0§1§` matches but `http§1§1§` and `http§0§0§` do not; the `owa` form
// needs only the 0. The leading asterisk accepts text before the name.
void ExchangeReports::GetOWADisabledUsers(const Text& container, const Names& attributes, const Listener& listener) {
  RunEngineReport({.start = "Getting OWADisabledUsers Started",
                   .end = "Getting OWADisabledUsers Finished",
                   .filter = AllOf(kMailbox, u"(|(protocolsettings=*http§0§1§*)(protocolsettings=*owa§0*))")},
                  container, attributes, listener);
}

// Negates the whole condition of GetOWADisabledUsers, so a change to one filter has to be made in
// the other. A single value that says off keeps the mailbox out, whatever its other values say.
void ExchangeReports::GetOWAEnabledUsers(const Text& container, const Names& attributes, const Listener& listener) {
  RunEngineReport({.start = "Getting OWAEnabledUsers Started",
                   .end = "Getting OWAEnabledUsers Finished",
                   .filter = AllOf(kMailbox, u"(!(|(protocolsettings=*http§0§1§*)(protocolsettings=*owa§0*)))")},
                  container, attributes, listener);
}

// The 0 has to follow the name and its separator directly: `POP3§0§1` matches, `POP3§1§0` does
// not.
void ExchangeReports::GetPOP3DisabledUsers(const Text& container, const Names& attributes, const Listener& listener) {
  RunEngineReport({.start = "Getting POP3DisabledUsers Started",
                   .end = "Getting POP3DisabledUsers Finished",
                   .filter = AllOf(kMailbox, u"(protocolsettings=*POP3§0*)")},
                  container, attributes, listener);
}

// The negation applies to the attribute as a whole, so a mailbox is listed only when none of its
// values matches.
void ExchangeReports::GetPOP3EnabledUsers(const Text& container, const Names& attributes, const Listener& listener) {
  RunEngineReport({.start = "Getting POP3EnabledUsers Started",
                   .end = "Getting POP3EnabledUsers Finished",
                   .filter = AllOf(kMailbox, u"(!(protocolsettings=*POP3§0*))")},
                  container, attributes, listener);
}

// Tests the same position as the POP3 report. Each protocol has its own value, so a mailbox can be
// in both lists.
void ExchangeReports::GetIMAP4DisabledUsers(const Text& container, const Names& attributes, const Listener& listener) {
  RunEngineReport({.start = "Getting IMAP4DisabledUsers Started",
                   .end = "Getting IMAP4DisabledUsers Finished",
                   .filter = AllOf(kMailbox, u"(protocolsettings=*IMAP4§0*)")},
                  container, attributes, listener);
}

void ExchangeReports::GetIMAP4EnabledUsers(const Text& container, const Names& attributes, const Listener& listener) {
  RunEngineReport({.start = "Getting IMAP4EnabledUsers Started",
                   .end = "Getting IMAP4EnabledUsers Finished",
                   .filter = AllOf(kMailbox, u"(!(protocolsettings=*IMAP4§0*))")},
                  container, attributes, listener);
}

// The first alternative admits a mailbox without the attribute, so that the outcome does not rest
// on how a bit test treats a missing value. The second needs bit 2 clear: 5 is listed, since 5 & 2
// is 0, and 6 is not.
void ExchangeReports::GetOMAEnabledUsers(const Text& container, const Names& attributes, const Listener& listener) {
  RunEngineReport(
      {.start = "Getting OMAEnabledUsers Started",
       .end = "Getting OMAEnabledUsers Finished",
       .filter =
           AllOf(kLegacyMailbox,
                 u"(|(!(msExchOmaAdminWirelessEnable=*))(!(msExchOmaAdminWirelessEnable:1.2.840.113556.1.4.803:=2)))")},
      container, attributes, listener);
}

// The number between the colons is Active Directory's bitwise AND rule, which holds when all bits
// of the operand are set. So 2, 3 and 6 match here and 4 does not, where a plain `=2` would miss 3
// and 6.
void ExchangeReports::GetOMADisabledUsers(const Text& container, const Names& attributes, const Listener& listener) {
  RunEngineReport({.start = "Getting OMADisabledUsers Started",
                   .end = "Getting OMADisabledUsers Finished",
                   .filter = AllOf(kMailbox, u"(msExchOmaAdminWirelessEnable:1.2.840.113556.1.4.803:=2)")},
                  container, attributes, listener);
}

// Tests bit 4 independently of bit 2: a versioned mailbox with the value 6 is in this list and in
// that of GetOMADisabledUsers.
void ExchangeReports::GetSyncDisabledUsers(const Text& container, const Names& attributes, const Listener& listener) {
  RunEngineReport({.start = "Getting GetSyncDisabledUsers Started",
                   .end = "Getting GetSyncDisabledUsers Finished",
                   .filter = AllOf(kVersionedMailbox, u"(msExchOmaAdminWirelessEnable:1.2.840.113556.1.4.803:=4)")},
                  container, attributes, listener);
}

// Keeps to versioned mailboxes, as GetSyncDisabledUsers does. A value of 3 is listed, since 3 & 4
// is 0.
void ExchangeReports::GetSyncEnabledUsers(const Text& container, const Names& attributes, const Listener& listener) {
  RunEngineReport({.start = "Getting GetSyncEnabledUsers Started",
                   .end = "Getting GetSyncEnabledUsers Finished",
                   .filter = AllOf(kVersionedMailbox, u"(!(msExchOmaAdminWirelessEnable:1.2.840.113556.1.4.803:=4))")},
                  container, attributes, listener);
}

}  // namespace vekt
