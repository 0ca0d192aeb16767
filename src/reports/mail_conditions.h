// What the reports on mail recipients share: the filter terms that say who has a mailbox, and who receives mail at all.
#pragma once

#include "base/text.h"

namespace vekt {

inline constexpr TextView kMailbox =
    u"(objectCategory=person)(objectClass=user)(mailnickname=*)(homeMDB=*)(msExchHomeServerName=*)";
/// A mailbox that an old mail server made has no `msExchVersion`.
inline constexpr TextView kLegacyMailbox =
    u"(objectCategory=person)(objectClass=user)(mailnickname=*)(!(msExchVersion=*))(homeMDB=*)(msExchHomeServerName=*)";
inline constexpr TextView kVersionedMailbox =
    u"(objectCategory=person)(objectClass=user)(!cn=SystemMailbox{*)(mailnickname=*)(msExchVersion=*)(homeMDB=*)(msExchHomeServerName=*)";
/// A user with a mailbox, or with an address elsewhere.
inline constexpr TextView kRecipient =
    u"(objectCategory=person)(objectClass=user)(mailnickname=*)(|(homeMDB=*)(msExchHomeServerName=*)(targetAddress=*))";

/// The filter of a condition and further terms.
inline Text AllOf(TextView condition, TextView terms = {}) { return Concat(u"(&", condition, terms, u")"); }

inline constexpr TextView kMailEnabledGroups = u"(&(objectCategory=Group)(mailNickname=*))";

}  // namespace vekt
