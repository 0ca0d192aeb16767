#include "core/session.h"

#include <map>

#include "base/dn.h"
#include "core/primary_group.h"
#include "core/refusal.h"

namespace vekt {

struct Session::State {
  NativeError errors;
  ServerDetails details;
  bool isDebug = false;
  Directory directory;
  std::optional<DirectoryEntry> domain;
  std::map<const void*, std::shared_ptr<void>> perCall;
};

Session::Session() : state_(std::make_unique<State>()) {}
Session::~Session() = default;

void Session::InitEnv(NativeError errors) { state_->errors = std::move(errors); }

bool Session::Init(const Properties& connection) {
  state_->isDebug = IsDebugLogLevel();
  const LogScope logged(kDetail, "Initialization Starts", "Initialization Finished");
  details() = ServerDetails::Read(connection);

  const bool chosen = CheckValidDC();
  if (chosen) Log(kDetail, "serverDetails->ldapDCPath:  %ws", details().ldapDCPath);
  Log(kDetail, "No. of GCs in list -- %d ", details().globalCatalogs.size());
  return chosen;
}

void Session::Finish() { Log(kDetail, "Clearing cache %d", PerCall<PrimaryGroupCache>().Count()); }

/// Takes the first listed controller that answers. Only one that is down passes the turn on: a refusal would be
/// repeated by the others, and each wrong password counts towards a lockout.
bool Session::CheckValidDC() {
  const LogScope logged(kDetail, "Checking for a ValidDC Starts", "Checking for a ValidDC finished");
  const Texts& candidates = details().domainControllers;
  Log(kDetail, "Checking for a ValidDC from List of %d DC's", candidates.size());

  for (const Text& name : candidates) {
    BindFlags flags = kSecureAuthentication | kUseEncryption;
    Result<DirectoryEntry> domain = details().ssl ? CheckSSLBind(name) : Fail(hresult::kFailed);
    if (!domain) {
      Log(kDetail, "SSL Bind is not supported %ws", name);
      flags = kSecureAuthentication;
      domain = OpenDomainOn(Concat(u"LDAP://", name, u"/", details().defaultNamingContext), flags);
    }
    if (domain) {
      details().ChooseDC(name, flags);
      state_->domain = *std::move(domain);
      Log(kDetail, "ValidDC %d.%ws", 1, name);
      return true;
    }
    if (domain.error() != hresult::kServerDown) {
      ReportRefusal(domain.error());
      return false;
    }
    Log(kCourse, "DC Not Operatinol check for Next");
  }

  if (!candidates.empty()) {
    Log(kCourse, "The Given Servers are Not operational");
    ReportForDomain(hresult::kServerDown, u"tirn.common_authentication.native.failure.given_servers_not_opertional");
  }
  return false;
}

Result<DirectoryEntry> Session::OpenDomainOn(TextView path, BindFlags flags) const {
  Log(kDetail, "ldapDCPath for Checking valid DC %ws\t", path);
  Log(kDetail, "networkUserName %ws\t", details().credentials.user);
  return directory().Probe(path, details().credentials, flags);
}

Result<DirectoryEntry> Session::CheckSSLBind(TextView name) const {
  const Text path = Concat(u"LDAP://", name, u":636/", details().defaultNamingContext);
  Result<DirectoryEntry> domain = OpenDomainOn(path, kSecureAuthentication | kUseEncryption);
  if (domain) Log(kCourse, "Successfully Bind With LDAP SSL %ws", path);
  return domain;
}

void Session::ReportRefusal(const Status& status) const {
  constexpr ByRefusal<PlainFormat> kLines{.wrongPassword = "UserName/PassWord is Wrong,breaks",
                                          .unreadable = "User has No Read Permission,breaks",
                                          .other = "Some Authentication Problem,breaks"};
  Log(kCourse, kLines.For(status));
  ReportForDomain(status, kRefusalKeys.For(status));
}

ServerDetails& Session::details() const { return state_->details; }
const NativeError& Session::errors() const { return state_->errors; }
Directory& Session::directory() const { return state_->directory; }
bool Session::isDebug() const { return state_->isDebug; }
std::shared_ptr<void>& Session::Slot(const void* identity) const { return state_->perCall[identity]; }

Text Session::PathOf(TextView dn) const { return details().ldapDCPath + EscapeADsPath(dn); }

Text Session::GetSIDBindPath(const Sid& sid) const { return PathOf(SidName(sid.ToHexString())); }

Text Session::GetGUIDBindPath(const Guid& guid) const { return PathOf(GuidName(guid.ToHexString())); }

Text Session::GetSIDBindPath(TextView sid, LogChannel channel) const {
  if (Sid::Parse(sid)) {
    LogTo(channel, kCourse, "Converted String sid to PSID Successfully ");
  } else {
    LogTo(channel, kCourse, "ConvertStringSidToSid for sid is failed :: %ws", sid);
  }
  return QuietSIDBindPath(sid);
}

Text Session::QuietSIDBindPath(TextView sid) const {
  const std::optional<Sid> parsed = Sid::Parse(sid);
  return parsed ? GetSIDBindPath(*parsed) : details().ldapDCPath + u"<SID=>";
}

Result<DirectoryEntry> Session::Open(TextView path, const Names& attributes) const {
  return directory().Open(path, details().credentials, details().dwReserved, attributes);
}

Result<DirectoryEntry> Session::OpenDN(TextView dn, const Names& attributes) const {
  return Open(PathOf(dn), attributes);
}

Result<DirectoryEntry> Session::OpenDomain() const {
  if (state_->domain) return *state_->domain;
  return OpenDN(details().defaultNamingContext);
}

void Session::ReportForDomain(const Status& status, TextView key) const {
  errors().Report(details().domainName, Severity::Severe, status, key);
}

}  // namespace vekt
