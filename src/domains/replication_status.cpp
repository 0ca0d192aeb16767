// The state of replication, and replication on demand.
#include "domains/controller_access.h"
#include "domains/replication_reports.h"
#include "domains/replication_rows.h"

namespace vekt {
namespace {

/// In days. Nothing when it is not set or cannot be read.
std::optional<uint32_t> GetTombstoneLifetime(const Session& session) {
  constexpr TextView kLifetime = u"tombstoneLifetime";
  const ServerDetails& details = session.details();
  Log(kCourse, "Fetching Tombstone Lifetime");
  const Text path = session.PathOf(
      Concat(u"CN=Directory Service,CN=Windows NT,CN=Services,", details.Require(u"CONFIGURATION_NAMING_CONTEXT")));
  Log(kCourse, "DirServicePath: %ws", path);

  const Result<DirectoryEntry> service = session.Open(path, {Text(kLifetime)});
  if (!service) {
    Log(kCourse, "Error while getting TSL\n");
    return std::nullopt;
  }
  if (service->attributes().Find(kLifetime) == nullptr) {
    Log(kCourse, "tombstoneLifetime Property not found\n");
    return std::nullopt;
  }
  const int64_t days = service->attributes().GetInteger(kLifetime).value_or(-1);
  if (days < 0) {
    Log(kCourse, "Failed to get TombstoneLifetime\n");
    return std::nullopt;
  }
  Log(kCourse, "tombstoneLifetime value: %ld", days);
  return static_cast<uint32_t>(days);
}

bool RequireUserName(const Session& session) {
  if (session.details().userName) return true;
  Log(kCourse, "GetReplicaitonStatus - Authentication Failed");
  session.ReportForDomain(kNoCode, kCommonBindKeys.other);
  return false;
}

/// The chosen controller's clock, whichever controller is reported on.
std::optional<FileTime> ReadNow(const Session& session, FunctionRef<void(const Status&)> logFailure) {
  const Text& chosen = session.details().chosenDC;
  const auto now = ReadClock(session, chosen);
  if (!now) {
    if (!now.error().duringLogon) logFailure(now.error().status);
    return std::nullopt;
  }
  const CivilTime time = now->ToCivil();
  Log(kCourse, "LP Time of %ws (MM/DD/YY HH:MM:SS) - %d/%d/%d %d:%d:%d", chosen, time.month, time.day, time.year,
      time.hour, time.minute, time.second);
  return *now;
}

Result<replication::Binding> BindForNeighbors(const Session& session, const Text& controller,
                                              const std::optional<Text>& dnsName) {
  const ServerDetails& details = session.details();
  auto [binding, byDnsName] = BindController(session, controller, dnsName, [&](const Status& status) {
    Log(kCourse, "Cannot Bind to Domain Controller %ws with Username %ws Error :: %ld So trying using DNS", controller,
        details.userName, status);
  });
  if (binding && byDnsName) {
    Log(kCourse, "Bind to Domain Controller %ws with Username %ws is Successful Error :: %ld", dnsName,
        details.userName, kOk);
  } else if (binding) {
    LogBindSuccess(session, details.chosenDC);
  } else if (!byDnsName) {
    Log(kCourse, "DNS not found so skipping the DC");
    session.errors().Report(controller, Severity::Severe, binding.error(), kReplicationBindErrorKey);
  }
  return std::move(binding);
}

void ReportNeighbors(const Session& session, const Text& controller, const std::optional<Text>& dnsName,
                     std::optional<uint32_t> lifetimeDays, const Listener& listener) {
  const Result<replication::Binding> binding = BindForNeighbors(session, controller, dnsName);
  if (!binding) return;
  const std::optional<FileTime> now = ReadNow(session, [&](const Status& status) {
    Log(kCourse, "Cannot fetch time from Domain Controller %ws  Error :: %ld", session.details().chosenDC, status);
  });
  if (!now) return;

  const auto neighbors = binding->Neighbors();
  if (!neighbors) {
    Log(kCourse, "Failed to fetch Replication information from Domain Controller: %ws  Error :: %ld", controller,
        neighbors.error());
    session.errors().Report(controller, Severity::Severe, neighbors.error(),
                            u"tirn.reports.replication.unable_to_get_repl_info");
    return;
  }
  Log(kCourse, "DsReplicaGetInfo2 Successful");
  AddNeighborRows(session, *neighbors, controller, *now, lifetimeDays, listener);
}

void ReportMetadata(const Session& session, const Text& controller, const Texts& objects, const Listener& listener) {
  const Text& chosen = session.details().chosenDC;
  const ControllerBind bind = BindController(session, controller, std::nullopt,
                                             [&](const Status& status) { LogBindFailure(session, chosen, status); });
  if (!bind.binding) return session.ReportForDomain(bind.binding.error(), kCommonBindKeys.other);
  LogBindSuccess(session, chosen);
  const auto logNoTime = [&](const Status&) { Log(kCourse, "Cannot fetch time from Domain Controller %ws", chosen); };
  if (!ReadNow(session, logNoTime)) return;

  for (const Text& dn : objects) {
    if (const auto attributes = bind.binding->MetadataOf(dn)) {
      Log(kCourse, "DsReplicaGetInfo2 Successful");
      AddAttributeMetadataRows(session, *attributes, controller, dn, listener);
    } else {
      Log(kCourse, "Failed to fetch Replication information from Domain Controller: %ws", controller);
    }
  }
}

}  // namespace

void ReplicationReports::GetReplicationStatus(const Texts& controllers, const Properties& dnsNames,
                                              const Listener& listener) const {
  Log(kCourse, "ReplicationReports::GetReplicationStatus method Starts");
  if (details().userName) {
    Log(kCourse, "Binding with username: %ws", details().userName);
  } else {
    Log(kCourse, "GetReplicaitonStatus - Authentication has no user name");
  }
  const std::optional<uint32_t> lifetimeDays = GetTombstoneLifetime(*this);
  for (const Text& controller : controllers) {
    Log(kCourse, "Dc Name: %ws \t domain Name: %ws", controller, details().domainName);
    ReportNeighbors(*this, controller, dnsNames.GetProperty(controller), lifetimeDays, listener);
  }
}

void ReplicationReports::GetObjectReplicationStatus(const Texts& controllers, const Texts& objects,
                                                    const Listener& listener) const {
  Log(kCourse, "ReplicationReports::GetObjectReplicationStatus method Starts");
  for (const Text& controller : controllers) Log(kCourse, "DC List: %ws", controller);
  if (!RequireUserName(*this)) return;
  Log(kCourse, "Binding with username: %ws", details().userName);
  for (const Text& controller : controllers) {
    Log(kCourse, "Dc Name: %ws \t domain Name: %ws", controller, details().domainName);
    ReportMetadata(*this, controller, objects, listener);
  }
}

void ReplicationReports::TriggerReplication(const Text& destination, const std::optional<Text>& dnsName,
                                            const Texts& namingContexts, const Text& sourceDsaGuid, bool force) const {
  const LogScope logged(kCourse, "Trigger Replication Starts", "Exiting trigger replication");
  if (!RequireUserName(*this)) return;
  const std::optional<Guid> source = Guid::Parse(sourceDsaGuid);
  if (!source) throw BadArgument(u"sourceDsaGuid is not a GUID");

  const auto [binding, byDnsName] = BindController(*this, destination, dnsName, [&](const Status& status) {
    Log(kCourse, "Cannot Bind to Domain Controller %ws with Username %ws domain %ws errorCode: %ld so trying with DNS ",
        destination, details().userName, details().domainName, status);
  });
  if (!binding) {
    if (!byDnsName) errors().Report(destination, Severity::Severe, binding.error(), kReplicationBindErrorKey);
    return;
  }
  if (byDnsName) LogBindSuccess(*this, *dnsName);

  for (const Text& context : namingContexts) {
    const Status status = binding->Synchronize(context, *source, force);
    if (status.ok()) continue;
    Log(kCourse, "Cannot Bind to Domain Controller %ws with Username %ws for naming context %ws errorCode: %ld",
        destination, details().userName, context, status);
    errors().Report(context, Severity::Severe, status, kCommonBindKeys.other);
  }
}

}  // namespace vekt
