// The reports on one flag of a computer's `userAccountControl`.
#include "core/row_loop.h"
#include "platform/directory/user_flags.h"
#include "reports/computer_reports.h"
#include "reports/missing_column.h"

namespace vekt {
namespace {

constexpr RowPolicy kStatusRows{.resolved = kMembershipAttributes,
                                .primaryGroupName = true,
                                .primaryGroupInMemberOf = true,
                                .alwaysMemberOf = true};

constexpr RowLoop kStatusLoop{.filter = u"(&(objectCategory=computer)(objectClass=computer))",
                              .policy = &kStatusRows,
                              .brokenOff = "herror in GetAccountStatusQueryValues of getnextrow %0x",
                              .total = "Total ObjectCount:%d"};

bool HasFlag(const Row& computer, uint32_t flag) {
  const std::optional<int64_t> flags = LogIfMissing(computer.GetInteger(u"userAccountControl"),
                                                    "herror in GetAccountStatusQueryValues while GetColumn %0x");
  return flags && (*flags & flag) != 0;
}

}  // namespace

void ComputerReports::RunStatusReport(const ReportLines& lines, uint32_t flag, const Text& container,
                                      const Names& attributes, const Listener& listener) {
  RunReport(lines, container, [&](const DirectoryEntry& base) {
    Log(kCourse, "Getting Query Values with filter %ws", kStatusLoop.filter);
    RunRowLoop(*this, base, kStatusLoop, attributes, listener, [&](const Row& row) { return HasFlag(row, flag); });
  });
}

void ComputerReports::GetEnabledObjects(const Text& container, const Names& attributes, const Listener& listener) {
  RunEngineReport(
      {.start = "Getting Enabled computers starts",
       .end = "Getting Enabled computers Finished",
       .filter =
           u"(&(objectCategory=computer)(objectClass=computer)(!(userAccountControl:1.2.840.113556.1.4.803:=2)))"},
      container, attributes, listener);
}

void ComputerReports::GetDisabledObjects(const Text& container, const Names& attributes, const Listener& listener) {
  RunStatusReport({"Getting Disabled computers starts", "Getting Disabledcomputers Finished"}, user_flag::kDisabled,
                  container, attributes, listener);
}

void ComputerReports::GetTrustedObjects(const Text& container, const Names& attributes, const Listener& listener) {
  RunStatusReport({"Getting Trusted computers starts", "Getting Trusted computers Finished"},
                  user_flag::kTrustedForDelegation, container, attributes, listener);
}

void ComputerReports::GetComputerObjects(const Text& container, const Names& attributes, const Listener& listener) {
  RunStatusReport({"Getting WorkStations starts", "Getting WorkStations Finished"}, user_flag::kWorkstationTrustAccount,
                  container, attributes, listener);
}

void ComputerReports::GetDomainControllerObjects(const Text& container, const Names& attributes,
                                                 const Listener& listener) {
  RunStatusReport({"Getting DomainController Objs starts", "Getting DomainController Objs Finished"},
                  user_flag::kServerTrustAccount, container, attributes, listener);
}

}  // namespace vekt
