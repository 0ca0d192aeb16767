// The ways of opening an object that several features share.
#pragma once

#include <optional>

#include "core/session.h"

namespace vekt {

/// The usual line before a bind: its path and the network user name.
inline constexpr TextTextFormat kPathLine = "[ldapDCPath %ws\t networkUserName %ws\t]";

/// The two keys with which an area reports a failed bind.
struct BindFailureKeys {
  TextView unreadable;
  TextView other;

  TextView For(const Status& status) const { return status == hresult::kNoAttributeOrValue ? unreadable : other; }
};

inline constexpr BindFailureKeys kCommonBindKeys{
    .unreadable = u"tirn.common_authentication.native.failure.no_view_permission",
    .other = u"tirn.common_authentication.native.failure.some_authentication_problem"};
inline constexpr BindFailureKeys kReportBindKeys{.unreadable = u"tirn.reports.native.failure.no_view_permission",
                                                 .other = u"tirn.reports.native.failure.authentication"};

/// Makes the "SEVERE" entry under the domain's name, and logs `line` with the path and the code.
void ReportBindFailure(const Session& session, const BindFailureKeys& keys, TextView path, const Status& status,
                       TextNumberFormat line = "Object Bind Failed,bind str: %ws,error code: %x");

/// Opens what follows the chosen controller in a bind path, and reports a failure with the common keys.
std::optional<DirectoryEntry> BindDirectorySearch(const Session& session, TextView path, const Names& attributes = {});
/// The same, but a path that starts with two backslashes is opened as it is.
std::optional<DirectoryEntry> BindDirectoryObject(const Session& session, TextView path, const Names& attributes = {});

/// The domain's Deleted Objects container, to be searched with `showDeleted`.
Text DeletedObjectsPath(const Session& session);
Result<DirectoryEntry> OpenDeletedObjects(const Session& session);

enum class Service { Ldap, GlobalCatalog };

/// A bind on a server other than the chosen controller.
struct ServerBind {
  Service service = Service::Ldap;
  TextView host;
  TextView dn;
  Names attributes;
  /// Logged as a detail before each attempt, with the path and the network user name.
  TextTextFormat pathLine;
  /// Logged with the host when SSL failed; with `logsWithoutSsl` also when it was not tried.
  TextFormat fallbackLine;
  bool logsWithoutSsl = false;
  /// Logged before each attempt, with the path alone. The level is that of this line and of `fallbackLine`.
  TextFormat barePathLine;
  LogLevel level = kCourse;
  /// In place of the session's.
  const Credentials* credentials = nullptr;
};

struct Bound {
  /// The last path that was tried.
  Text path;
  Result<DirectoryEntry> entry;
};

/// Tries the SSL port when the session uses SSL, and then the plain port with secure authentication alone.
Bound OpenSslThenPlain(const Session& session, const ServerBind& bind);

}  // namespace vekt
