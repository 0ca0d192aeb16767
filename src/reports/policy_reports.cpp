#include "reports/policy_reports.h"

#include <cstdlib>
#include <span>

#include "core/binds.h"
#include "core/query_values.h"
#include "reports/account_times.h"

namespace vekt {
namespace {

enum class Form { Plain, Report };

enum class Unit { Number, Days, Ticks };

struct Setting {
  /// Both the attribute and the key.
  TextView name;
  Unit unit = Unit::Number;
  /// With the name and the value that Java gets.
  TextTextFormat line;
};

constexpr TextTextFormat kPasswordLine = "Pwd Policy:%ws=%S";
constexpr Setting kPasswordPolicy[] = {{u"minPwdAge", Unit::Days, kPasswordLine},
                                       {u"maxPwdAge", Unit::Days, kPasswordLine},
                                       {u"minPwdlength", Unit::Number, kPasswordLine},
                                       {u"pwdHistoryLength", Unit::Number, kPasswordLine},
                                       {u"pwdProperties", Unit::Number, kPasswordLine}};

constexpr TextTextFormat kLockoutLine = "LockOut Policy:%ws=%S";
constexpr Setting kLockoutPolicy[] = {{u"lockoutDuration", Unit::Ticks, kLockoutLine},
                                      {u"lockOutObservationWindow", Unit::Ticks, kLockoutLine},
                                      {u"lockoutThreshold", Unit::Number, {}}};

struct PolicyReport {
  PlainFormat start;
  PlainFormat end;
  std::span<const Setting> settings;
  Form form = Form::Plain;
  TextTextFormat pathLine = kPathLine;
  /// For a failed bind, in place of the line that names the path.
  NumberFormat bareFailureLine;
};

int64_t AgeInDays(TextView name, int64_t stored, Form form) {
  const auto logHalves = [&] { Log(kDetail, "LowPart:%ld HigherPart:%ld", stored, stored >> 32); };
  const int64_t magnitude = stored == kForever ? kForever : std::abs(stored);
  if (form == Form::Plain) logHalves();
  Log(kCourse, "LARGE_INTEGER:%I64i", magnitude);
  if (form == Form::Report) logHalves();
  return stored == kForever && name == u"maxPwdAge" ? 0 : magnitude / FileTime::kTicksPerDay;
}

/// The directory stores an interval as a negative count of ticks, or as kForever.
int64_t ShownValue(const Setting& setting, int64_t stored, Form form) {
  if (setting.unit == Unit::Days) return AgeInDays(setting.name, stored, form);
  if (setting.unit == Unit::Ticks) return stored == kForever ? 0 : -stored;
  return stored;
}

void PutSettings(const PolicyReport& report, const Row& domain, const Properties& policy) {
  for (const Setting& setting : report.settings) {
    const std::optional<int64_t> stored = domain.GetInteger(setting.name);
    if (!stored) continue;
    const Text value = ToDecimal(ShownValue(setting, *stored, report.form));
    Log(kCourse, setting.line, setting.name, value);
    if (report.form == Form::Plain) {
      policy.Put(setting.name, value);
    } else {
      policy.PutList(setting.name, value);
    }
  }
}

void PutDomainGuid(const DirectoryEntry& domain, const Properties& policy) {
  constexpr TextView kFilter = u"(objectClass=Domain)";
  Search search = domain.Find(kFilter, {u"objectGUID"}, {.pageSize = 0, .sizeLimit = 1});
  if (const Row* row = search.Next()) {
    if (const std::optional<Guid> guid = row->GetGuid()) policy.PutList(u"objectGUID", guid->ToString());
  } else if (!search.status().ok()) {
    Log(kCourse, "Failed in execute search and filter is %ws\n", kFilter);
  }
}

Properties ReadPolicy(const Session& session, const PolicyReport& report) {
  const LogScope logged(kCourse, report.start, report.end);
  const Text path = session.PathOf(session.details().defaultNamingContext);
  Log(kDetail, report.pathLine, path, session.details().credentials.user);
  Names attributes;
  for (const Setting& setting : report.settings) attributes.emplace_back(setting.name);

  Properties policy;
  if (const Result<DirectoryEntry> domain = session.Open(path, attributes)) {
    PutSettings(report, domain->attributes(), policy);
    PutDomainGuid(*domain, policy);
  } else if (report.bareFailureLine.empty()) {
    Log(kCourse, "Object Bind Failed to %ws error code %d", path, domain.error());
  } else {
    Log(kCourse, report.bareFailureLine, domain.error());
  }
  return policy;
}

}  // namespace

Properties PolicyReports::GetPasswordPolicy() {
  return ReadPolicy(*this, {.start = "Getting PasswordPolicy Started",
                            .end = "Getting PasswordPolicy Finished",
                            .settings = kPasswordPolicy});
}

Properties PolicyReports::GetPasswordPolicyReport() {
  return ReadPolicy(*this, {.start = "Getting PasswordPolicyReport Started ",
                            .end = "Getting PasswordPolicyReport Finished",
                            .settings = kPasswordPolicy,
                            .form = Form::Report});
}

Properties PolicyReports::GetAccountLockOutPolicy() {
  return ReadPolicy(*this, {.start = "Getting AccountLockOutPolicy Started",
                            .end = "Getting AccountLockOutPolicy Finished",
                            .settings = kLockoutPolicy});
}

Properties PolicyReports::GetAccountLockOutPolicyReport() {
  return ReadPolicy(*this, {.start = "Getting AccountLockOutPolicyReport Started",
                            .end = "Getting AccountLockOutPolicyReport Finished",
                            .settings = kLockoutPolicy,
                            .form = Form::Report,
                            .pathLine = "[ldapDCPath %ws\t networkUserName %ws\t ]",
                            .bareFailureLine = "Object Bind Failed error code %d"});
}

ArrayList PolicyReports::GetPasswordSettingObjects() {
  const LogScope logged(kCourse, "Getting Password Setting Objects Started",
                        "Getting Password Setting Objects Finished");
  const Text path = PathOf(u"CN=Password Settings Container,CN=System," + details().defaultNamingContext);
  Log(kDetail, kPathLine, path, details().credentials.user);
  const Result<DirectoryEntry> container = Open(path);
  if (!container) {
    Log(kCourse, "Object Bind Failed,bind str: %ws,error code: %x", path, container.error());
    return {};
  }
  const Names attributes{u"distinguishedName",
                         u"name",
                         u"msDS-MaximumPasswordAge",
                         u"msDS-MinimumPasswordAge",
                         u"msDS-MinimumPasswordLength",
                         u"msDS-PasswordHistoryLength",
                         u"msDS-PasswordComplexityEnabled",
                         u"msDS-LockoutDuration",
                         u"msDS-LockoutThreshold",
                         u"msDS-PasswordSettingsPrecedence"};
  return GetQueryValues(*container, attributes, u"(objectClass=msDS-PasswordSettings)");
}

}  // namespace vekt
