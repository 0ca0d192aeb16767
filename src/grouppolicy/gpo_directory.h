// Where Group Policy lives in the directory. A location is what can carry links: an OU, a domain or a site.
#pragma once

#include <optional>

#include "core/session.h"

namespace vekt {

inline constexpr char16_t kGpLinkAttribute[] = u"gPLink";

/// The container of the session's GPOs.
Text PoliciesDN(const Session& session);
/// The bind path of a location or GPO, from its GUID in any of the forms that Java holds.
Text PathOfGuid(const Session& session, TextView guid);

/// Opens the session's domain as the base of a report, and reports a failure.
std::optional<DirectoryEntry> BindDomain(const Session& session);
/// Opens an object and logs a failure in the usual words.
Result<DirectoryEntry> OpenLogged(const Session& session, TextView path, const Names& attributes = {});

/// Of a search row. One that cannot be read is logged, and in place of the DN stands a text that says so.
std::optional<Guid> GuidOfLocation(const Row& location);
Text DNOfLocation(const Row& location);

Text GpoNameFilter(TextView displayName);
/// The `objectGUID`, `name` and `distinguishedName` of the GPO with this display name, if there is one. Logs its steps.
Result<std::optional<Row>> FindGpoByName(const Session& session, TextView displayName);

}  // namespace vekt
