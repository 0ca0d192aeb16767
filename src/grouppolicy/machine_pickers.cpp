// What the policy editors show of another machine: its folders, its services and its clock.
#include "grouppolicy/gpo_failures.h"
#include "grouppolicy/gpo_impersonation.h"
#include "grouppolicy/gpo_management.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/services.h"

namespace vekt {
namespace {

constexpr TextView kFolderKey = u"tirn.reports.ntfs.native.failure.access_path";
constexpr TextView kServiceManagerKey = u"tirn.gpo_mgmt.security.native_error.sc_connection_failed";
constexpr TextView kClockKey = u"tirn.gpo_mgmt.preference.error.remote_date_time_failed";

constexpr PlainFormat kListingStartedLine = "Get FilesAndDirectories Started";
constexpr PlainFormat kListingFinishedLine = "Get FilesAndDirectories Finished";

bool IsVisible(const files::Entry& entry) { return !entry.IsHidden(); }

enum class Extent { All, FirstOnly };

/// A failure is reported, and what was listed before it is kept.
std::vector<files::Entry> VisibleEntries(const Session& session, TextView folder, Extent extent) {
  const Text path = files::PathIn(folder, u"");
  const Text pattern = path + u'*';
  Log(kDetail, "Directory path is %ws", path);
  Log(kDetail, "Lookup path is %ws", pattern);
  Result<files::Listing> listing = files::List(folder, extent == Extent::FirstOnly ? IsVisible : nullptr);
  if (const Status end = listing ? listing->end : listing.error(); !end.ok()) {
    LogAndReport(session, {end, kFolderKey}, "Invalid File Handle for path %ws ,Error Code: %x", pattern);
  }
  if (!listing) return {};
  std::erase_if(listing->entries, [](const files::Entry& entry) { return entry.IsHidden(); });
  return std::move(listing->entries);
}

/// A subfolder may hold a hundred thousand entries, and each batch of them is a trip over the network.
bool HasVisibleEntry(const Session& session, TextView folder) {
  const LogScope logged(kCourse, kListingStartedLine, kListingFinishedLine);
  return !VisibleEntries(session, folder, Extent::FirstOnly).empty();
}

}  // namespace

void GPOManagement::GetFilesAndDirectories(const Text& folder, const Properties& result) const {
  const LogScope logged(kCourse, kListingStartedLine, kListingFinishedLine);
  const Result<Impersonation> impersonation = Reported(*this, ImpersonateInOwnDomainLogged(*this), kFolderKey);
  if (!impersonation) return;

  for (const files::Entry& entry : VisibleEntries(*this, folder, Extent::All)) {
    const Text path = files::PathIn(folder, entry.name);
    Log(kDetail, "SubFile or Folder  : %ws", path);
    const bool hasChildren = entry.IsFolder() && HasVisibleEntry(*this, path);
    const Properties row;
    row.Put(u"folderName", entry.name);
    row.Put(u"hasChildren", TruthText(hasChildren));
    row.Put(u"isDirectory", TruthText(entry.IsFolder()));
    result.Put(path, row);
  }
}

void GPOManagement::GetServicesInDC(const Text& machine, const ArrayList& result) const {
  const LogScope logged(kCourse, "Entered GetServicesInDC function", "Exiting GetServicesInDC function");
  const Result<Impersonation> impersonation = Reported(*this, ImpersonateInDomainLogged(*this), kServiceManagerKey);
  if (!impersonation) return;
  Result<services::Manager> manager = services::Manager::Connect(machine);
  if (!manager) return LogAndReport(*this, {manager.error(), kServiceManagerKey}, "OpenSCManager Failed : %x");

  if (const Result<std::vector<services::ListedService>> listed = manager->List()) {
    for (const services::ListedService& service : *listed) {
      const Properties row;
      row.Put(u"displayName", service.displayName);
      row.Put(u"serviceName", service.name);
      result.Add(row);
    }
  } else {
    LogAndReport(*this, {listed.error(), u"tirn.gpo_mgmt.security.native_error.fetching_services_failed"},
                 "GetLastError() --> %x");
  }
  if (const Status closed = manager->Close(); !closed.ok()) {
    Log(kCourse, "Failure in closing handle GetLastError() --> %x", closed);
  }
}

std::optional<Text> GPOManagement::GetRemoteComputerDateTime(const Text& machine) const {
  const Result<Impersonation> impersonation = Reported(*this, Impersonate(*this), kClockKey);
  if (!impersonation) return std::nullopt;
  const Result<CivilTime> time = RemoteTimeOfDay(u"\\\\" + machine);
  if (!time) {
    LogAndReport(*this, {time.error(), kClockKey},
                 "GetRemoteComputerDateTime failed in to get date and time from remote computer. %ld");
    return std::nullopt;
  }
  return Format("%04d-%02d-%02d %02d:%02d:%02d", time->year, time->month, time->day, time->hour, time->minute,
                time->second);
}

}  // namespace vekt
