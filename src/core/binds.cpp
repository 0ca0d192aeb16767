/*
 * Opens directory objects for several features and turns failures into log lines and reports.
 * Binds on the chosen controller go through BindADsObject, which reports a failure itself and
 * returns nothing. OpenDeletedObjects and OpenSslThenPlain hand back the Result instead, so their
 * callers have to deal with the error.
 */
#include "core/binds.h"

#include "base/dn.h"

namespace vekt {
namespace {

constexpr TextView kDeletedObjectsGuid = u"18e2ea80684f11d2b9aa00c04f79f805";

std::optional<DirectoryEntry> BindADsObject(const Session& session, TextView path, const Names& attributes) {
  Result<DirectoryEntry> entry = session.Open(path, attributes);
  if (entry) return *std::move(entry);
  ReportBindFailure(session, kCommonBindKeys, path, entry.error(), "Object Bind Failed ,bind str: %ws,error code: %x");
  return std::nullopt;
}

}  // namespace

void ReportBindFailure(const Session& session, const BindFailureKeys& keys, TextView path, const Status& status,
                       TextNumberFormat line) {
  session.ReportForDomain(status, keys.For(status));
  Log(kCourse, line, path, status);
}

std::optional<DirectoryEntry> BindDirectorySearch(const Session& session, TextView path, const Names& attributes) {
  return BindADsObject(session, session.PathOf(path), attributes);
}

std::optional<DirectoryEntry> BindDirectoryObject(const Session& session, TextView path, const Names& attributes) {
  return BindADsObject(session, path.starts_with(u"\\\\") ? Text(path) : session.PathOf(path), attributes);
}

Text DeletedObjectsPath(const Session& session) {
  const ServerDetails& details = session.details();
  // The WKGUID form finds the container by its well-known GUID below the naming context, so it
  // does not depend on the container's name.
  return Format("%s<WKGUID=%s,%s>", details.ldapDCPath, kDeletedObjectsGuid, details.defaultNamingContext);
}

Result<DirectoryEntry> OpenDeletedObjects(const Session& session) {
  const ServerDetails& details = session.details();
  return session.directory().Open(DeletedObjectsPath(session), details.credentials, details.dwReserved | kFastBind);
}

Bound OpenSslThenPlain(const Session& session, const ServerBind& bind) {
  const Credentials& credentials = bind.credentials != nullptr ? *bind.credentials : session.details().credentials;
  const bool isCatalog = bind.service == Service::GlobalCatalog;
  const auto open = [&](TextView port, BindFlags flags) {
    Text path = Concat(isCatalog ? u"GC://" : u"LDAP://", bind.host, port);
    if (!isCatalog || !bind.dn.empty()) path += u"/" + EscapeADsPath(bind.dn);
    Log(bind.level, bind.barePathLine, path);
    Log(kDetail, bind.pathLine, path, credentials.user);
    return Bound{path, session.directory().Open(path, credentials, flags, bind.attributes)};
  };

  const bool triesSsl = session.details().UsesEncryption();
  if (triesSsl) {
    Bound bound = open(isCatalog ? u":3269" : u":636", kSecureAuthentication | kUseEncryption);
    // Any failure of the SSL attempt leads to the plain one, and its error is dropped: the caller
    // sees only the path and result of the last attempt.
    if (bound.entry) return bound;
  }
  if (triesSsl || bind.logsWithoutSsl) Log(bind.level, bind.fallbackLine, bind.host);
  // Without a port in the path, the provider uses the default one of LDAP or GC.
  return open(u"", kSecureAuthentication);
}

}  // namespace vekt
