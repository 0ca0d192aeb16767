#include "management/sid_migration.h"

#include "platform/sid_history.h"

namespace vekt {
namespace {

constexpr Code kTargetAuditingIsOff = 8536;
constexpr Code kSourceAuditingIsOff = 8552;

constexpr TextView kGeneralKey = u"qel_admin_product_settings_ha_cluster_exception";

TextView KeyOfRefusal(const Status& status) {
  switch (status.code()) {
    case win32::kAccessDenied:
      return u"tirn.domain_confg.native.warning.user/system.no_adminprivilege";
    case kTargetAuditingIsOff:
      return u"tirn.mgmt.user_mgmt.migration.statmsg.err_migrating_sid.target_auditing_error";
    case kSourceAuditingIsOff:
      return u"tirn.mgmt.user_mgmt.migration.statmsg.err_migrating_sid.source_auditing_error";
    default:
      return kGeneralKey;
  }
}

/// `argument` is the Java name of `name`.
MigratedAccount ReadAccount(const Properties& connection, Text controller, const Text& name, TextView argument) {
  // Windows would end the name there, and take another account.
  if (name.contains(u'\0')) throw BadArgument(Text(argument) + u" holds a null character");
  const std::optional<Text> domain = connection.GetProperty(u"DOMAIN_DNS_NAME");
  if (!domain || domain->empty())
    throw MissingKey(u"DOMAIN_DNS_NAME", connection.Place() ? *connection.Place() : ArgumentPlace());
  return {.domain = *domain,
          .controller = std::move(controller),
          .name = name,
          .credentials = {.user = connection.Find<Text>(u"USER_NAME"),
                          .password = connection.Find<Text>(u"PASSWORD").value_or(Text())}};
}

Text FirstController(const Properties& connection) {
  const auto controllers = connection.Find<ArrayList>(u"DOMAIN_CONTROLLER_LIST");
  return controllers && !controllers->IsEmpty() ? controllers->Get<Text>(0) : Text();
}

}  // namespace

void MigrateSIDHistory(const Session& session, const Properties& source, const std::optional<Text>& sourceController,
                       const Properties& target, const Text& sourceAccount, const Text& targetAccount) {
  const MigratedAccount from = ReadAccount(source, sourceController.value_or(Text()), sourceAccount, u"sourceAccount");
  const MigratedAccount to = ReadAccount(target, FirstController(target), targetAccount, u"targetAccount");
  const auto report = [&](const Status& status, TextView key) {
    session.errors().Report(from.domain, Severity::Severe, status, key);
  };

  if (!to.credentials.user) Log(kCourse, "Authentication not provided, So trying to BindWithout Cred");
  const auto [step, status] = AddSidHistory(from, to);
  switch (step) {
    case SidHistoryStep::TargetCredentials:
      Log(kCourse, "Failed to create target credentials: %ld", status);
      return report(kOk, kGeneralKey);
    case SidHistoryStep::Bind:
      Log(kCourse, "Cannot Bind to Domain Controller %ws Error :: %ld", to.controller, status);
      return report(status, u"tirn.reports.replication.dc_repl.native.bind_error");
    case SidHistoryStep::SourceCredentials:
      Log(kCourse, "Failed to create source credentials: %ld", status);
      return report(kOk, kGeneralKey);
    case SidHistoryStep::Add:
      Log(kCourse, "DsAddSidHistory Error Code :  %ld", status);
      if (status.ok()) return;
      Log(kCourse, "Error in DsAddSidHistory Error Code :  %ld", status);
      return report(status, KeyOfRefusal(status));
  }
}

}  // namespace vekt
