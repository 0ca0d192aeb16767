// Reading and resynchronising a domain controller's clock.
#include "domains/controller_access.h"
#include "domains/replication_reports.h"
#include "platform/time_service.h"

namespace vekt {
namespace {

struct TimeServicePipe {
  TextView name;
  NumberFormat brokenOffLine;
};

/// The service listens on one of these, depending on the version of Windows.
constexpr TimeServicePipe kPipes[] = {
    {uR"(\PIPE\W32TIME)", "time sync using pipe error: %ld"},
    {uR"(\PIPE\W32TIME_ALT)", "time sync using alt pipe error: %ld"},
};

}  // namespace

Properties ReplicationReports::GetDCSystemTime(const Text& controller) const {
  Properties clock;
  if (const auto now = ReadClock(*this, controller, LogImpersonation::No)) {
    clock.Put(u"high", JavaObject::Long(now->ticks >> 32));
    clock.Put(u"low", JavaObject::Long(now->ticks & 0xFFFFFFFF));
  } else {
    Log(kCourse, "Cannot fetch time from Domain Controller %ws", controller);
  }
  return clock;
}

void ReplicationReports::SyncDCTime(const Text& controller, int32_t flags) const {
  Log(kDetail, "time sync for server %ws", controller);
  time_service::Attempt attempt;
  for (const TimeServicePipe& pipe : kPipes) {
    attempt = time_service::Resynchronize(controller, Text(pipe.name), AccountOf(*this), static_cast<uint32_t>(flags));
    if (attempt.authentication) Log(kDetail, "rpc binding auth info result: %ld", *attempt.authentication);
    if (attempt.brokenOff) Log(kCourse, pipe.brokenOffLine, attempt.status);
    if (attempt.status.ok()) return;
  }
  Log(kCourse, "failed to trigger time sync in dc %ws, error: %ld", controller, attempt.status);
  errors().Report(controller, Severity::Severe, attempt.status, u"tirn.reports.replication.native.time_sync_error");
}

}  // namespace vekt
