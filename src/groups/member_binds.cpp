#include "groups/member_binds.h"

#include "base/dn.h"
#include "core/references.h"

namespace vekt {
namespace {

constexpr TextFormat kWithoutSslLine = "SSL bind not supported in dc %ws";

ServerBind BindOn(TextView host, TextView dn, const Names& attributes) {
  return {.host = host, .dn = dn, .attributes = attributes, .fallbackLine = kWithoutSslLine, .logsWithoutSsl = true};
}

void LogRefusal(const Status& status) {
  if (status == hresult::kLogonFailure) {
    Log(kCourse, "Detailed groups report cross domain UserName/PassWord is Wrong,breaks");
  } else if (status == hresult::kNoAttributeOrValue) {
    Log(kCourse, "Detailed groups report cross domain User has No Read Permission,breaks");
  } else {
    Log(kCourse, "Detailed groups report cross domain Some Authentication Problem,breaks %x", status);
  }
}

Result<DirectoryEntry> OpenAs(const Session& session, const Credentials& credentials, ServerBind bind) {
  bind.credentials = &credentials;
  Bound bound = OpenSslThenPlain(session, bind);
  Log(kDetail, "ldapDCPath for Checking valid DC %ws\t", bound.path);
  Log(kDetail, "networkUserName %ws\t", credentials.user);
  return std::move(bound.entry);
}

Result<DirectoryEntry> CheckValidDCForDomain(const Session& session, const Properties& domain, TextView dn,
                                             const Names& attributes) {
  const LogScope logged(kDetail, "Checking for a Detailed Group report's ValidDC Starts",
                        "Checking for a Detailed Group report's ValidDC finished");
  const auto hosts = domain.Get<ArrayList>(u"DC_LIST");
  const Credentials credentials{domain.GetProperty(u"USER_NAME"), domain.GetProperty(u"PASSWORD").value_or(Text())};

  Result<DirectoryEntry> member = Fail(hresult::kFailed);
  for (; !hosts.IsEmpty(); hosts.Remove(0)) {
    const auto host = hosts.Get<std::optional<Text>>(0);
    if (!host) continue;
    member = OpenAs(session, credentials, BindOn(*host, dn, attributes));
    // A member that has gone says nothing against the controller.
    if (member || member.error() == hresult::kNoSuchObject) break;
    if (member.error() != hresult::kServerDown) {
      LogRefusal(member.error());
      while (!hosts.IsEmpty()) hosts.Remove(0);
      break;
    }
    Log(kCourse, "%ws DC Not Operatinol check for Next", *host);
  }
  return member;
}

}  // namespace

Result<DirectoryEntry> OpenOnController(const Session& session, const NamedController& controller, TextView dn,
                                        const Names& attributes, TextTextFormat pathLine) {
  if (controller.host) {
    ServerBind bind = BindOn(*controller.host, dn, attributes);
    bind.pathLine = pathLine;
    return OpenSslThenPlain(session, bind).entry;
  }
  const Text path = session.PathOf(dn);
  Log(kDetail, pathLine, path, session.details().credentials.user);
  return session.Open(path, attributes);
}

std::optional<DirectoryEntry> OpenTopGroup(const Session& session, const NamedController& controller, TextView dn,
                                           const Names& attributes, TextTextFormat pathLine) {
  Result<DirectoryEntry> group = OpenOnController(session, controller, dn, attributes, pathLine);
  if (controller.host) Log(kCourse, "ldap path set with DC");
  if (group) return *std::move(group);

  const Status& status = group.error();
  const TextView key =
      status == hresult::kNoSuchObject ? u"tirn.reports.native.failure.object_not_found" : kReportBindKeys.For(status);
  session.errors().Report(dn, Severity::Severe, status, key);
  Log(kCourse, "\nObject Bind Failed.error code %x", status);
  return std::nullopt;
}

Result<DirectoryEntry> OpenThroughCatalog(const Session& session, TextView dn, const Names& attributes) {
  return OpenInCatalog(session, dn, attributes, kWithoutSslLine);
}

Result<DirectoryEntry> OpenInOtherDomain(const Session& session, const Properties& domains, TextView dn,
                                         const Names& attributes) {
  const std::optional<Text> domainDn = GetDomainPartOfDN(dn);
  const std::optional<Properties> domain = domainDn ? domains.Find<Properties>(*domainDn) : std::nullopt;
  return domain ? CheckValidDCForDomain(session, *domain, dn, attributes) : Fail(hresult::kFailed);
}

}  // namespace vekt
