// Security descriptors as text, written as Windows writes it.
#pragma once

#include "base/security_descriptor.h"
#include "base/status.h"
#include "base/text.h"
#include "base/well_known_sids.h"

namespace vekt {

/// "O:BAG:BAD:PAI(A;OICI;FA;;;SY)". Entries that have no such form here, conditional ones among them, fail with
/// win32::kInvalidAcl, so that a descriptor never loses an entry on its way through text.
Result<Text> ToSddl(const SecurityDescriptor& descriptor, const AliasDomains& domains = {});

/// Fails with win32::kInvalidSid for a bad trustee, win32::kNoneMapped for an alias that cannot be resolved,
/// win32::kInvalidAcl for a malformed entry or too large a list, and win32::kInvalidParameter for anything else.
Result<SecurityDescriptor> ParseSddl(TextView sddl, const AliasDomains& domains = {});

}  // namespace vekt
