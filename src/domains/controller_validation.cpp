#include "domains/controller_validation.h"

#include "core/refusal.h"
#include "platform/directory/name_forms.h"

namespace vekt {
namespace {

constexpr BindFlags kSslFlags = kSecureAuthentication | kUseEncryption;

constexpr ByRefusal<TextView> kRefusalWarnings{
    .wrongPassword = u"tirn.domain_confg.native.warning.username/password.wrong",
    .unreadable = u"tirn.domain_confg.native.warning.user_no_read_permission",
    .other = u"tirn.domain_confg.native.warning.some_authentication_missing"};

Status Bind(const Session& session, const Text& path, BindFlags flags) {
  return StatusOf(session.directory().Probe(path, session.details().credentials, flags));
}

bool AnswersOverSsl(const Session& session, const Text& name) {
  const Text path = Concat(u"LDAP://", name, u":636");
  for (const LogLevel level : {kCourse, kDetail}) Log(level, "sslDCPath for Checking valid DC %ws\t", path);
  Log(kDetail, "networkUserName %ws\t", session.details().credentials.user);
  const bool answers = Bind(session, path, kSslFlags).ok();
  Log(kCourse, answers ? PlainFormat("Successfully Bind With LDAP SSL") : PlainFormat("SSL Bind is not supported"));
  return answers;
}

/// The flags with which the controller binds.
Result<BindFlags> Validate(const Session& session, const Text& name) {
  const bool ssl = session.details().ssl && AnswersOverSsl(session, name);
  const Text path = Concat(u"LDAP://", name, ssl ? u":636" : u":389");
  Log(kCourse, "ldapDCPath for getting valid DC..%ws\t", path);
  Log(kCourse, "networkUserName %ws\t", session.details().credentials.user);
  Log(kCourse, ssl ? PlainFormat("serverDetails->dwReserved is set by both flags")
                   : PlainFormat("serverDetails->dwReserved is set by one flag"));

  const BindFlags flags = ssl ? kSslFlags : kSecureAuthentication;
  const Status status = Bind(session, path, flags);
  if (!status.ok()) return Fail(status);
  return flags;
}

enum class Verdict { Matches, OtherDomain, Nameless, Unbound };

/// Which domain a controller serves.
Verdict CheckDomain(const Session& session, const ValidController& controller) {
  const ServerDetails& details = session.details();
  Log(kCourse, "Validatting the Domain: %ws and the DC: %ws ", details.domainName, controller.name);
  const Text path = Concat(u"LDAP://", controller.name, controller.flags == kSslFlags ? u":636" : u"", u"/RootDSE");
  // Still a part of choosing the controller, so a controller that has stopped answering is not waited for.
  const Result<DirectoryEntry> root =
      session.directory().Probe(path, details.credentials, controller.flags, {u"defaultNamingContext"});
  Log(kCourse, "ldapDCPath for Getting thier defaultNamgContext is %ws", path);
  if (!root) {
    Log(kCourse, "Bind failed in validatting Domain Name,hr %x", root.error());
    return Verdict::Unbound;
  }

  const std::optional<Text> context = root->attributes().GetText(u"defaultNamingContext");
  if (!context) {
    Log(kCourse, "Error in Getting DefaultNamingContext,hr is %x", hresult::kPropertyNotFound);
    return Verdict::Nameless;
  }
  Log(kCourse, "DefaultNamingContext is %ws", *context);
  const std::optional<Text> dnsName = GetDomainName(*root, controller.name, *context, DomainNameForm::Dns);
  const std::optional<Text> flatName = GetDomainName(*root, controller.name, *context, DomainNameForm::Flat);
  if (!dnsName || !flatName) return Verdict::Nameless;
  return IsAnyOfIgnoreCase(details.domainName, {*dnsName, *flatName}) ? Verdict::Matches : Verdict::OtherDomain;
}

}  // namespace

std::vector<ValidController> ValidateDomainControllers(const Session& session) {
  const LogScope logged(kCourse, "Validating DomainControllers Started", "Validating DomainControllers Finished");
  const Texts& names = session.details().domainControllers;
  size_t notDown = names.size();
  size_t notRefusing = names.size();
  Log(kCourse, "DC listsize is %d and OperCount is %d and AuthCount is %d ", names.size(), notDown, notRefusing);

  std::vector<ValidController> valid;
  Status last = kNoCode;
  for (const Text& name : names) {
    const Result<BindFlags> flags = Validate(session, name);
    last = StatusOf(flags);
    if (flags) {
      Log(kCourse, "Bind Succeds continued");
      valid.push_back({name, *flags});
    } else if (last == hresult::kServerDown) {
      Log(kCourse, "Current Server Not Operational,BIND failed continue,OperCount is %d\t", --notDown);
      session.errors().Report(name, Severity::Warning, last, u"tirn.domain_confg.native.warning.server_not_opertional");
    } else {
      Log(kCourse, "Authen Error,hr is %x and AuthCount is %d", last, --notRefusing);
      session.errors().Report(name, Severity::Warning, last, kRefusalWarnings.For(last));
    }
  }

  if (notDown == 0) {
    Log(kCourse, "The given servers are not opertional");
    session.ReportForDomain(last, u"tirn.domain_confg.native.failure.given_servers_not_opertional");
  } else if (notRefusing == 0) {
    Log(kCourse, "UserName/Password Is Wrong or Some Authentication Missing\t");
    session.ReportForDomain(last, u"tirn.domain_confg.native.failure.username/password.wrong");
  } else if (valid.empty()) {
    Log(kCourse, "SomeServers Not Operational And Others Have Authentication Problem");
    session.ReportForDomain(kNoCode, u"tirn.domain_confg.native.failure.check_domaincontrollers_authentication");
  }
  return valid;
}

std::optional<ValidController> ChooseControllerOfDomain(const Session& session,
                                                        const std::vector<ValidController>& controllers) {
  Log(kCourse, "ValidDc Count is %d and DC's are:", controllers.size());
  for (size_t index = 0; index < controllers.size(); ++index)
    Log(kCourse, "\t%d.%ws", index + 1, controllers[index].name);

  std::optional<ValidController> chosen;
  size_t mismatched = 0;
  bool anyUnbound = false;
  for (const ValidController& controller : controllers) {
    const auto warn = [&](TextView key) { session.errors().Report(controller.name, Severity::Warning, kNoCode, key); };
    switch (CheckDomain(session, controller)) {
      case Verdict::Matches:
        chosen = controller;
        Log(kCourse, "DomainName matched,Current ValidDC is %ws", controller.name);
        break;
      case Verdict::OtherDomain:
        Log(kCourse, "Warning:The Given domain name and DcName are Mismatched,CheckCount is %d",
            controllers.size() - ++mismatched);
        warn(u"tirn.domain_confg.native.warning.domain_domaincontroller_mismatch");
        break;
      case Verdict::Nameless:
        Log(kCourse,
            "Error in Getting DomainNames for the DC: %ws ,So domainName Not checked,but it not count as valid DC",
            controller.name);
        warn(u"tirn.domain_confg.native.warning.unable_to_get_domain_dns/flat_name");
        break;
      case Verdict::Unbound:
        anyUnbound = true;
        break;
    }
  }
  if (chosen) return chosen;

  if (mismatched > 0 && !anyUnbound) {
    Log(kCourse, "Severe:The Given Domain Name And DomainControllers are Mismatched");
    session.ReportForDomain(kNoCode, u"tirn.domain_confg.native.failure.domain_domaincontroller_mismatch");
  } else {
    Log(kCourse, "Severe:Unable To Get Domain DNS/FLAT Names");
    session.ReportForDomain(kNoCode, u"tirn.domain_confg.native.failure.unable_to_get_domain_dns/flat_name");
  }
  return std::nullopt;
}

std::optional<Text> GetDomainName(const DirectoryEntry& server, TextView controller, TextView namingContext,
                                  DomainNameForm form) {
  Log(kCourse, "Getting Domain Name started with DC %ws and defaultNamingContext is %ws", controller, namingContext);
  const Result<Text> translated =
      form == DomainNameForm::Dns ? CanonicalNameOf(server, namingContext) : Nt4NameOf(server, namingContext);
  std::optional<Text> name;
  if (translated && !translated->empty()) {
    name = translated->substr(0, translated->size() - 1);  // Both forms end in their separator.
    Log(kCourse, "DomainName: Before conversion %ws\t  After conv %ws\t", *translated, *name);
  }
  Log(kCourse, "Getting Domain Name Finished");
  return name;
}

}  // namespace vekt
