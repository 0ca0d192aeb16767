#include "management/object_binds.h"

#include "management/failures.h"

namespace vekt {
namespace {

BindFlags SealedFlags(const Session& session) { return session.details().dwReserved | kUseSigning | kUseSealing; }

}  // namespace

void RequireDN(TextView dn, TextView argument) {
  if (dn.empty()) throw BadArgument(Text(argument) + u" is empty");
}

Text GetSidBindPath(const Session& session, TextView sid) {
  MgmtLog(kDetail, "ldapDCPath : %ws - sid : %ws", session.details().ldapDCPath, sid);
  Text path = session.GetSIDBindPath(sid, LogChannel::Management);
  MgmtLog(kDetail, "sidPath :: %ws", path);
  return path;
}

Text GetGuidBindPath(const Session& session, TextView guid) {
  MgmtLog(kDetail, "ldapDCPath : %ws - GUID : %ws", session.details().ldapDCPath, guid);
  const std::optional<Guid> parsed = guid.starts_with(u'{') ? Guid::Parse(guid) : std::nullopt;
  if (!parsed) MgmtLog(kCourse, "ConvertingGuidStringToBindableString for guid is failed :: %ws", guid);
  Text path = parsed ? session.GetGUIDBindPath(*parsed) : session.details().ldapDCPath + u"<GUID=>";
  MgmtLog(kDetail, "guidPath :: %ws", path);
  return path;
}

Result<DirectoryEntry> OpenWithSessionFlags(const Session& session, TextView path) { return session.Open(path); }

Result<DirectoryEntry> OpenSecure(const Session& session, TextView path) {
  return session.directory().Open(path, session.details().credentials, kSecureAuthentication);
}

Result<DirectoryEntry> OpenSealed(const Session& session, TextView path) {
  return session.directory().Open(path, session.details().credentials, SealedFlags(session));
}

Result<DirectoryEntry> OpenSigningFirst(const Session& session, TextView path) {
  return OpenSigningFirst(session, path, {});
}

Result<DirectoryEntry> OpenSigningFirst(const Session& session, TextView path, const SigningLines& lines) {
  Result<DirectoryEntry> object = OpenSealed(session, path);
  MgmtLog(kDetail, lines.firstResult, StatusOf(object));
  const bool switchesBack = !object;
  if (switchesBack) {
    MgmtLog(kDetail, lines.switchingBack, SealedFlags(session));
    object = session.Open(path);
  }
  if (switchesBack || lines.alwaysLogsLastResult) MgmtLog(kDetail, lines.lastResult, StatusOf(object));
  return object;
}

Result<DirectoryEntry> OpenContainer(const Session& session, const ContainerAccess& access, TextView dn,
                                     TextView entryName) {
  Result<DirectoryEntry> container = access.open(session, session.PathOf(dn));
  if (!container) ReportContainerFailure(session, access, entryName, container.error());
  return container;
}

void ReportContainerFailure(const Session& session, const ContainerAccess& access, TextView entryName,
                            const Status& status) {
  ReportAccessFailure(session, entryName, Severity::Severe, status, access.keys);
  MgmtLog(kCourse, access.failed, status);
}

Result<DirectoryEntry> OpenOrReport(const Session& session, TextView path, const JavaValue& entryName) {
  Result<DirectoryEntry> object = session.Open(path);
  if (object) return object;
  MgmtLog(kCourse, "Bind Failed,path:%ws,hr is %x", path, object.error());
  return Fail(ReportIfFailed(session, entryName, object.error()));
}

}  // namespace vekt
