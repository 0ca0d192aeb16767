// Where the detailed reports open groups and their members.
#pragma once

#include "core/binds.h"

namespace vekt {

/// The controller that Java may name for a report.
struct NamedController {
  /// Nothing leaves the report to the session's controller.
  std::optional<Text> host;
  /// Whether members of other domains get a row that just names them. It counts only with a host.
  bool otherDomainRows = false;

  bool NamesOtherDomains() const { return host && otherDomainRows; }
};

/// Opens an object on the named controller, or else on the session's.
Result<DirectoryEntry> OpenOnController(const Session& session, const NamedController& controller, TextView dn,
                                        const Names& attributes, TextTextFormat pathLine = {});
/// The same for the group or list that a report is about. A failure is reported under its DN.
std::optional<DirectoryEntry> OpenTopGroup(const Session& session, const NamedController& controller, TextView dn,
                                           const Names& attributes, TextTextFormat pathLine = kPathLine);

/// Fails when the session has no global catalog.
Result<DirectoryEntry> OpenThroughCatalog(const Session& session, TextView dn, const Names& attributes = {});

/// Opens an object of another domain with what `domains` holds for that domain: "DC_LIST", "USER_NAME" and "PASSWORD".
/// Controllers that are down leave Java's list, and a refusal empties it, so that nobody is locked out by retries.
Result<DirectoryEntry> OpenInOtherDomain(const Session& session, const Properties& domains, TextView dn,
                                         const Names& attributes);

}  // namespace vekt
