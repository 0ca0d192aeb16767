// Objects that a controller still holds although their deletion has expired everywhere else: finding them, reading
// what was found, and removing them.
#include "domains/controller_access.h"
#include "domains/lingering_object_removal.h"
#include "domains/replication_reports.h"
#include "platform/event_log.h"
#include "platform/ldap.h"

namespace vekt {
namespace {

constexpr TextView kBindingKey = u"tirn.reports.replication.native.error.binding_to_dc";
constexpr TextView kReadingKey = u"tirn.reports.replication.native_error.reading_evt_failed";
constexpr uint32_t kEventsPerRequest = 10;

/// Reports a failure under the controller's name. It is false, for the step that failed to return.
bool Failed(const Session& session, TextView controller, const Status& status, TextView key) {
  session.errors().ReportWithText(controller, Severity::Severe, status, key);
  return false;
}

struct Check {
  explicit Check(const LingeringObjectDetails& java)
      : details(java),
        controller(java.GetBindingDC()),
        dnsName(java.GetDnsName()),
        namingContext(java.GetNamingContext()),
        reference(Guid::Parse(java.GetSourceDCGuid())) {}

  LingeringObjectDetails details;
  Text controller;
  std::optional<Text> dnsName;
  Text namingContext;
  std::optional<Guid> reference;
};

/// Java finds the events of a check by the time at which it began on the controller.
bool StampStart(const Session& session, const Check& check, TextView host) {
  const auto now = ReadClock(session, host);
  if (now) {
    check.details.SetTimeStarted(*now);
    return true;
  }
  const auto& [duringLogon, status] = now.error();
  if (duringLogon) return Failed(session, check.controller, status, kCommonBindKeys.other);
  Log(kCourse, "Cannot fetch time from Domain Controller %ws : error - %ld", host, status);
  return Failed(session, check.controller, status, u"tirn.reports.replication.native.error.cannot_get_dc_time");
}

bool Run(const Session& session, const Check& check) {
  const ServerDetails& details = session.details();
  Log(kDetail, "binding DC : %ws user: %ws, domainName: %ws", check.controller, details.userName, details.domainName);
  const auto [binding, byDnsName] = BindController(session, check.controller, check.dnsName, [&](const Status& status) {
    LogBindFailure(session, details.chosenDC, status);
  });
  if (!binding && byDnsName) return false;
  if (!binding) return Failed(session, check.controller, binding.error(), kCommonBindKeys.other);
  if (byDnsName) LogBindSuccess(session, *check.dnsName);

  if (!StampStart(session, check, byDnsName ? *check.dnsName : check.controller)) return false;
  const Status status = check.reference ? binding->FindLingeringObjects(check.namingContext, *check.reference)
                                        : hresult::kInvalidArgument;
  return status.ok() ||
         Failed(session, check.controller, status, u"tirn.domain_confg.native.warning.user/system.no_adminprivilege");
}

Texts TextsOf(const event_log::Value& value) {
  if (const auto* text = std::get_if<Text>(&value)) return {*text};
  if (const auto* texts = std::get_if<Texts>(&value)) return *texts;
  if (const auto* number = std::get_if<int16_t>(&value)) return {ToDecimal(*number)};
  if (const auto* number = std::get_if<uint16_t>(&value)) return {ToDecimal(*number)};
  return {};
}

Properties ToEventRecord(const std::vector<event_log::Value>& values) {
  Log(kDetail, "evtLog evtRender count %d", values.size());
  Properties record;
  for (int64_t index = 0; const event_log::Value& value : values) {
    record.Put(ToDecimal(index++), ArrayList::OfTexts(TextsOf(value)));
  }
  return record;
}

/// Hands over the events of the reader's query. One that cannot be read is left out with a warning.
bool AddEvents(const Session& session, TextView controller, event_log::Reader& reader,
               const LingeringObjectDetails& details) {
  Result<std::vector<event_log::Event>> events;
  while ((events = reader.Next(kEventsPerRequest))) {
    for (const event_log::Event& event : *events) {
      if (event) {
        details.AddEvent(ToEventRecord(*event));
      } else {
        session.errors().ReportWithText(controller, Severity::Warning, event.error(), kReadingKey);
      }
    }
  }
  if (events.error() == event_log::kNoMoreItems) {
    Log(kDetail, "evtLog evtNext status %ld", events.error());
    return true;
  }
  Log(kCourse, "Error occured in event next %d", events.error());
  return Failed(session, controller, events.error(), kReadingKey);
}

bool ReadEvents(const Session& session, const LingeringObjectDetails& details, const Text& query) {
  const Text controller = details.GetBindingDC();
  const Text channel = details.GetEvtPath();
  const Texts valuePaths = details.GetValuePathList();
  const std::optional<DomainAccount> account = AccountOf(session);
  if (!account) return Failed(session, controller, kOk, u"tirn.reports.replication.native.error.no_creds");

  Log(kDetail, "evtLog bindingDC %ws", controller);
  // To Windows an empty name is this machine, whose log must not pass for a controller's.
  if (controller.empty()) return Failed(session, controller, win32::kInvalidParameter, kBindingKey);
  Result<event_log::Reader> reader = event_log::Reader::Connect(controller, *account);
  if (!reader) return Failed(session, controller, reader.error(), kBindingKey);
  const Status queried = reader->Query(channel, query);
  Log(kDetail, "evtLog evtQuery %ld", queried);
  if (!queried.ok()) return Failed(session, controller, queried, kBindingKey);

  if (const Status selected = reader->Select(valuePaths); !selected.ok()) {
    Log(kDetail, "evtLog rendContxt is null %d", selected);
  }
  return AddEvents(session, controller, *reader, details);
}

/// Java is told the LDAP result, not the HRESULT for it. A name that is no host's never got one.
Code LdapResultOf(const Status& status) {
  return static_cast<Code>(status.ldapResult() != ldap::kSuccess ? status.ldapResult() : ldap::kParamError);
}

NumberFormat OpeningFailureLine(Code ldapResult) {
  if (ldapResult == ldap::kParamError) return "error in ldap init %ld";
  if (ldapResult == ldap::kServerDown || ldapResult == ldap::kTimeout) return "error in ldap connect %ld";
  return "error in ldap bind %ld";
}

}  // namespace

void ReplicationReports::TriggerLingeringObjects(const ArrayList& checks) const {
  const LogScope logged(kCourse, "TriggerLingeringObjects starts", "TriggerLingeringObjects ends");
  const auto listed = checks.ToVector<LingeringObjectDetails>();
  for (const Check& check : std::vector<Check>(listed.begin(), listed.end())) {
    if (!Run(*this, check)) check.details.SetError();
  }
}

void ReplicationReports::GetLingeringObjects(const LingeringObjectDetails& details) const {
  ReadLingeringObjectEvents(details, details.GetEvtQueryAll());
}

void ReplicationReports::GetLingeringObjectCompletionStatus(const LingeringObjectDetails& details) const {
  ReadLingeringObjectEvents(details, details.GetEvtQueryComplete());
}

void ReplicationReports::ReadLingeringObjectEvents(const LingeringObjectDetails& details, const Text& query) const {
  const LogScope logged(kCourse, "Starts reading event log", "reading event log completed");
  if (!ReadEvents(*this, details, query)) details.SetError();
}

void ReplicationReports::DeleteLingeringObject(const Text& controller, const Text& value) const {
  Credentials credentials;
  if (const auto account = AccountOf(*this)) credentials = {account->LogonName(), account->password};

  const LingeringObjectRemoval removal(controller, value);
  const Result<DirectoryEntry> root = directory().Open(removal.path, credentials, kSecureAuthentication | kFastBind);
  if (!root) {
    const Code result = LdapResultOf(root.error());
    errors().Report(controller, Severity::Severe, result, kBindingKey);
    Log(kDetail, OpeningFailureLine(result), result);
  } else if (const Status status = root->Modify(removal.changes); !status.ok()) {
    errors().Report(controller, Severity::Severe, LdapResultOf(status),
                    u"tirn.replication.lingering_object_report.mgmt.remove_object_error");
  }
}

}  // namespace vekt
