#include "base/sddl.h"
#include "management/failures.h"
#include "management/object_binds.h"
#include "management/user_management.h"
#include "platform/directory/object_security.h"

namespace vekt {
namespace {

constexpr char16_t kSid[] = u"objectSid";

Result<Text> ReadDefaultSddl(const Session& session) {
  constexpr char16_t kDefault[] = u"defaultSecurityDescriptor";
  const Text path = session.PathOf(u"CN=User," + session.details().Require(u"SCHEMA_NAMING_CONTEXT"));
  const Result<DirectoryEntry> userClass = session.Open(path, {kDefault});
  if (!userClass) {
    MgmtLog(kCourse, "Error in Binding to the User Schema Object : %ws and the error code is : %x ", path,
            userClass.error());
    return Fail(userClass.error());
  }
  if (std::optional<Text> sddl = userClass->attributes().GetText(kDefault)) return *std::move(sddl);
  MgmtLog(kCourse, "failed in getting defaultSecurityDescriptor : 0x%x\n", hresult::kPropertyNotFound);
  return Fail(hresult::kPropertyNotFound);
}

Result<Sid> SidOf(const Result<DirectoryEntry>& object) {
  if (!object) return Fail(object.error());
  if (std::optional<Sid> sid = object->attributes().GetSid()) return *std::move(sid);
  return Fail(hresult::kPropertyNotFound);
}

Result<Sid> ReadForestRootSid(const Session& session) {
  const ServerDetails& details = session.details();
  const Text& catalog = details.globalCatalogs.empty() ? details.chosenDC : details.globalCatalogs.front();
  const ServerBind root{.service = Service::GlobalCatalog,
                        .host = catalog,
                        .dn = details.Require(u"ROOT_DOMAIN_NAMING_CONTEXT"),
                        .attributes = {kSid}};
  return SidOf(OpenSslThenPlain(session, root).entry);
}

/// Aliases such as "DA" mean the groups of the user's domain, not those of the machine that the library runs on.
Result<SecurityDescriptor> Convert(const Session& session, const Text& sddl, const DirectoryEntry& user) {
  const Result<Sid> sid = SidOf(user);
  if (!sid) return Fail(sid.error());
  Result<SecurityDescriptor> descriptor = ParseSddl(sddl, {.domain = sid->Domain()});
  if (!descriptor) return descriptor;
  // Without a list the user would be open to everyone.
  if (!descriptor->dacl) return Fail(win32::kInvalidAcl);

  // A few aliases, "EA" among them, belong to the forest's root domain. It is asked only when one of them occurs.
  const auto withRoot = [&](const Sid& root) { return ParseSddl(sddl, {.domain = sid->Domain(), .forestRoot = root}); };
  if (withRoot(Sid()) == *descriptor) return descriptor;
  const Result<Sid> root = ReadForestRootSid(session);
  return root ? withRoot(*root) : Fail(root.error());
}

Status Restore(const Session& session, const Text& userPath) {
  const Result<Text> sddl = ReadDefaultSddl(session);
  if (!sddl) return sddl.error();
  const Result<DirectoryEntry> user = session.Open(userPath, {kSid});
  if (!user) {
    MgmtLog(kCourse, "Error in binding to the User Object : %ws and the error code is : %x ", userPath, user.error());
    return user.error();
  }
  const Result<SecurityDescriptor> descriptor = Convert(session, *sddl, *user);
  if (!descriptor) {
    MgmtLog(kCourse, "Error in Converting String Security Descriptor to SD %d \n", descriptor.error());
    return hresult::FromWin32(descriptor.error().code());
  }

  const SecurityParts parts = kDaclPart | (descriptor->owner ? kOwnerPart : 0) | (descriptor->group ? kGroupPart : 0);
  Status status = WriteDescriptor(*user, *descriptor, parts);
  if (!status.ok()) MgmtLog(kCourse, "Error in Setting nTSecurityDescriptor : %x \n", status);
  return status;
}

}  // namespace

Status UserManagement::RestoreDefaultSecurityDescriptor(const Text& sid) {
  return ReportIfFailed(*this, sid, Restore(*this, GetSidBindPath(*this, sid)));
}

}  // namespace vekt
