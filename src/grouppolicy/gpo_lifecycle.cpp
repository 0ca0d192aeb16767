#include <algorithm>

#include "base/filter.h"
#include "core/row_loop.h"
#include "core/values.h"
#include "grouppolicy/gpo_directory.h"
#include "grouppolicy/gpo_engine.h"
#include "grouppolicy/gpo_failures.h"
#include "grouppolicy/gpo_management.h"
#include "platform/program.h"

namespace vekt {
namespace {

constexpr TextView kCreatedKey = u"ldapGpoDn";
constexpr TextView kCreationProgram = u"CreateGPO.exe";

/// The engine creates as the process. These say that the session's account may fare better.
bool IsRefusalOfProcess(const Status& status) {
  constexpr Code kRefusals[] = {hresult::kAccessDenied, hresult::kLogonFailure, hresult::kUnavailable,
                                hresult::kOperationsError, hresult::kStrongAuthenticationRequired};
  return std::ranges::count(kRefusals, status.code()) > 0;
}

void PutGPODSPath(const GroupPolicyObject& engine, const Properties& result) {
  const Result<Text> path = engine.Path();
  if (!path) return Log(kCourse, "Error in getting GetDSPath %0x", path.error());
  Log(kCourse, "GetDSPath returns %ws", *path);
  result.Put(kCreatedKey, *path);
}

/// Whether the program has made the GPO. If not, the reason has been reported.
bool RunCreationProgram(const Session& session, const Text& domainPath, TextView name) {
  Log(kCourse, "going to try by creating a separate process.");
  const Text pathArgument = domainPath.find_first_of(u" \t\"") == Text::npos ? domainPath : QuoteArgument(domainPath);
  const Text commandLine = Concat(kCreationProgram, u' ', pathArgument, u' ', QuoteArgument(name));
  Log(kCourse, "going to invoke the process with the commandLine: %ws", commandLine);

  const ServerDetails& details = session.details();
  Result<Program> program = details.userName ? Program::Start(kCreationProgram, commandLine, *details.userName,
                                                              details.domainName, details.credentials.password)
                                             : Fail(win32::kInvalidParameter);
  if (!program) {
    LogAndReport(session, {program.error()}, "\nCreateProcessWithLogonW failed: %0x");
    return false;
  }
  Log(kCourse, "\nsuccess process started...");
  Log(kCourse, "wait result: %0x", program->Wait());

  const Result<uint32_t> exitCode = program->ExitCode();
  if (!exitCode) {
    LogAndReport(session, {exitCode.error()}, "Error in getting exit code of the process: %0x");
    return false;
  }
  Log(kCourse, "\nexit code: %0x", *exitCode);
  if (*exitCode != kOk) ReportGpoFailure(session, *exitCode);
  return *exitCode == kOk;
}

void PutDNOfCreatedGpo(const Session& session, TextView displayName, const Properties& result) {
  const Text filter = GpoNameFilter(displayName);
  const Result<DirectoryEntry> policies = session.OpenDN(PoliciesDN(session));
  if (!policies) {
    return Log(kCourse,
               "After gpo creation in process, failed in open obj execute search and filter is %ws and error: %0x",
               filter, policies.error());
  }
  Search search = policies->Find(filter, {});
  if (const Row* gpo = search.Next()) {
    result.Put(kCreatedKey, gpo->dn);
  } else if (!search.status().ok()) {
    Log(kCourse, "After gpo creation in process, failed in execute search and filter is %ws and error: %0x", filter,
        search.status());
  } else {
    Log(kCourse,
        "After gpo creation in process, in execute search, unable to retrieve the gpo and filter is %ws and error: %0x",
        filter, hresult::kNoMoreRows);
  }
}

/// The GUIDs of the domain and the OUs, then of the sites. A search that fails leaves the other's finds as they are.
Texts LocationsLinking(const Session& session, TextView gpoDn) {
  const Text filter = Concat(u"(gPLink=*", EscapeLdapFilterValue(gpoDn), u"*)");
  Log(kDetail, "Search query is %ws\n", filter);
  Texts guids;
  const ServerDetails& details = session.details();
  for (const Text& partition : {details.defaultNamingContext, details.Require(u"CONFIGURATION_NAMING_CONTEXT")}) {
    const Result<DirectoryEntry> base = OpenLogged(session, session.PathOf(partition));
    if (!base) continue;
    const SearchEnd end = ForEachRow(base->Find(filter, {u"objectGUID"}), [&](const Row& location) {
      if (const std::optional<Guid> guid = GuidOfLocation(location)) guids.push_back(WithoutBraces(guid->ToString()));
    });
    if (end.IsBrokenOff()) Log(kCourse, "Failed in execute search and filter is %ws\n", filter);
  }
  return guids;
}

}  // namespace

void GPOManagement::CreateGPO(const Text& nameForProgram, const Text& displayName, const Properties& result) const {
  Log(kDetail, "Entered CreateGPO function\n");
  const Result<std::optional<Row>> namesake = Reported(*this, FindGpoByName(*this, displayName));
  if (!namesake) return;
  if (namesake->has_value()) {
    Log(kCourse, "GPO %ws Already Exists %0x", displayName, kOk);
    return result.Put(u"error", u"Exists");
  }

  Result<GroupPolicyObject> engine =
      CreateEngine(*this, "Error in IGroupPolicyObject initialization in CreateGPO: %0x");
  if (!engine) return;
  const Text domainPath = EnginePathOf(*this, details().defaultNamingContext);
  const Status created = engine->New(domainPath, displayName);
  if (created.ok()) return PutGPODSPath(*engine, result);

  Log(kCourse, "Error in gpo creation is: %0x", created);
  if (!IsRefusalOfProcess(created)) return ReportGpoFailure(*this, created);
  if (RunCreationProgram(*this, domainPath, nameForProgram)) PutDNOfCreatedGpo(*this, displayName, result);
}

void GPOManagement::DeleteGPO(const Text& gpoDn) const {
  const LogScope logged(kDetail, "Entered DeleteGPO function\n", "Exiting DeleteGPO function\n");
  // The links of sites are removed after the GPO is gone, so the key that finds them is checked first.
  details().Require(u"CONFIGURATION_NAMING_CONTEXT");
  const Result<OpenedGpo> gpo = OpenGpo(*this, gpoDn,
                                        {.notCreated = "Error in IGroupPolicyObject initialization in DeleteGPO: %0x",
                                         .notOpened = "Error in opening gpo in DeleteGPO is: %0x"});
  if (!gpo) return;
  const Status deleted = gpo->engine.Delete();
  if (!deleted.ok()) return LogAndReport(*this, {deleted}, "Error in gpo deletion is: %0x");
  GPORemoveLinksFrom(gpoDn, LocationsLinking(*this, gpoDn));
}

}  // namespace vekt
