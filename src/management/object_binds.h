// How management opens the objects that it changes.
#pragma once

#include <optional>

#include "core/binds.h"
#include "core/session.h"

namespace vekt {

/// For the DN of an object to delete, rename, move or move into. Throws BadArgument for an empty one, whose bind path
/// would open the domain.
void RequireDN(TextView dn, TextView argument = u"dn");

/// Bind paths from the string form of a SID and the braced form of a GUID. A malformed one gives a path that does not
/// bind.
Text GetSidBindPath(const Session& session, TextView sid);
Text GetGuidBindPath(const Session& session, TextView guid);

/// One way to open a bind path with the session's credentials.
using Binder = Result<DirectoryEntry> (*)(const Session& session, TextView path);

Result<DirectoryEntry> OpenWithSessionFlags(const Session& session, TextView path);
/// With secure authentication alone, whatever the session's flags.
Result<DirectoryEntry> OpenSecure(const Session& session, TextView path);
/// With signing and sealing added to the session's flags.
Result<DirectoryEntry> OpenSealed(const Session& session, TextView path);
/// Sealed, or else with the session's flags.
Result<DirectoryEntry> OpenSigningFirst(const Session& session, TextView path);

/// What that bind logs, for the operations that differ in it.
struct SigningLines {
  NumberFormat firstResult = "hresult for the SIGNING is: %x";
  NumberFormat switchingBack = "Error in binding user due to SIGNING. Control code used: %x";
  NumberFormat lastResult = "hresult after switching back is: %x";
  bool alwaysLogsLastResult = false;
};
Result<DirectoryEntry> OpenSigningFirst(const Session& session, TextView path, const SigningLines& lines);

inline constexpr BindFailureKeys kContactContainerKeys{
    .unreadable = u"tirn.contact_mgmt.native.failure.access_container_no_read_permission",
    .other = u"tirn.contact_mgmt.native.failure.access_container"};

/// How an operation opens the container that it searches or creates in, and what it says when it cannot.
struct ContainerAccess {
  Binder open = OpenWithSessionFlags;
  BindFailureKeys keys;
  NumberFormat failed;
};

/// Reports a failure as "SEVERE" under `entryName`.
Result<DirectoryEntry> OpenContainer(const Session& session, const ContainerAccess& access, TextView dn,
                                     TextView entryName);
void ReportContainerFailure(const Session& session, const ContainerAccess& access, TextView entryName,
                            const Status& status);

/// Opens an object that Java knows. A failure is logged, and reported as "SEVERE" without a key.
Result<DirectoryEntry> OpenOrReport(const Session& session, TextView path, const JavaValue& entryName);

}  // namespace vekt
