// A user's dial-in permission and terminal-services settings. They are written through services of the chosen
// controller, as the session's account, and a failure is a "WARNING" under the account name.
#pragma once

#include "core/session.h"
#include "management/attribute_spec.h"

namespace vekt {

inline constexpr char16_t kDialInAttribute[] = u"msNPAllowDialin";

/// "TRUE" allows and "FALSE" denies, ignoring case; any other value clears the permission.
void SetDialInProps(const Session& session, const Text& userName, const Text& value);
/// Writes the permission again as `stored`, a reading of kDialInAttribute, has it.
void RewriteDialIn(const Session& session, const Text& userName, const Row& stored);
/// The stored permission as the log shows it: "1", "0" or nothing.
TextView DialInDigit(const Row& stored);

/// Stops at the first setting that fails.
void SetTerminalServiceAttributes(const Session& session, const Text& userName, const TerminalSpecs& settings);

/// Given the user's SID, it first writes the stored dial-in permission again.
void SetTerminalServiceProps(const Session& session, const Text& userName, const OptionalList& settings,
                             const std::optional<Text>& sid);

}  // namespace vekt
