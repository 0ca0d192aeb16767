#include "reports/terminal_service_reports.h"

#include "core/impersonation.h"
#include "core/row_loop.h"
#include "core/search_engine.h"
#include "core/terminal_properties.h"
#include "reports/missing_column.h"

namespace vekt {
namespace {

constexpr TextView kUsersAndTrusts = u"(&(objectCategory=person)(objectClass=user))";

bool IsTerminalServerLogonAllowed(const Session& session, TextView account) {
  const Result<TerminalServiceValue> value =
      QueryTerminalServiceSetting(TerminalServerName(session), account, *FindTerminalServiceSetting(u"tsAllowLogon"));
  if (!value) {
    Log(kCourse, "Error in WTSQueryUserConfig  : %d", value.error());
    return false;
  }
  const int32_t allowed = std::get<int32_t>(*value);
  Log(kDetail, "Terminal Props allow logon value: %d", allowed);
  return allowed == 1;
}

}  // namespace

void TerminalServiceReports::RunImpersonated(const ReportLines& lines, TextView container,
                                             FunctionRef<void(const DirectoryEntry&)> search) const {
  RunReport(lines, container, [&](const DirectoryEntry& base) {
    const Result<Impersonation> impersonation = LogOutcome(Impersonate(*this), LogChannel::General);
    if (!impersonation) return ReportForDomain(impersonation.error(), kReportBindKeys.other);
    search(base);
  });
}

void TerminalServiceReports::GetUsersTerminalServiceReports(const Text& container, const Names& attributes,
                                                            const Listener& listener) {
  const ReportLines lines{"GetUsersTerminalServiceReports Starts", "GetUsersTerminalServiceReports Finished"};
  RunImpersonated(lines, container,
                  [&](const DirectoryEntry& base) { GetMembers(*this, base, kUsersAndTrusts, attributes, listener); });
}

void TerminalServiceReports::GetUsersWithTerminalServerAccess(const Text& container, const Names& attributes,
                                                              const Listener& listener) {
  const RowLoop loop{.filter = kUsersAndTrusts,
                     .brokenOff = "herror in GetUsersWithTerminalServerAccess of getnextrow %0x",
                     .total = "Total ObjectCount %d"};
  const ReportLines lines{"GetUsersWithTerminalServerAccess Starts", "GetUsersWithTerminalServerAccess Finished"};
  RunImpersonated(lines, container, [&](const DirectoryEntry& base) {
    Log(kCourse, "GetUsersWithTerminalServerAccess with filter:%ws ", loop.filter);
    RunRowLoop(*this, base, loop, attributes, listener, [&](const Row& user) {
      const std::optional<Text> account = LogIfMissing(
          user.GetText(u"sAMAccountName"),
          "Error in getting the User Attribute -sAMAccountName- while getting the users with TS allow logon and the error code is %x ");
      return account && IsTerminalServerLogonAllowed(*this, *account);
    });
  });
}

}  // namespace vekt
