#include "grouppolicy/gpo_impersonation.h"
#include "grouppolicy/gpo_management.h"
#include "grouppolicy/wql_filter.h"

namespace vekt {
namespace {

void Report(const Session& session, const Status& status) {
  session.errors().ReportWithText(session.details().domainName, Severity::Severe, status);
}

struct Target {
  Text dn;
  Names attributes;
  TextFormat pathLine;
  NumberTextFormat failedBindLine;
};

/// Runs `work` on the object, impersonated. The directory is reached with the session's own credentials, so a failed
/// logon is only logged; a failed bind is reported instead of the work.
void WorkOn(const Session& session, const Target& target, FunctionRef<void(const DirectoryEntry&)> work) {
  const Result<Impersonation> impersonation = ImpersonateInDomainLogged(session);

  const Text path = session.PathOf(target.dn);
  Log(kCourse, target.pathLine, path);
  const Result<DirectoryEntry> entry = session.Open(path, target.attributes);
  if (entry) return work(*entry);
  Log(kCourse, target.failedBindLine, entry.error(), path);
  Report(session, entry.error());
}

Properties FilterRow(const Row& filter) {
  Properties row;
  row.Put(u"wmiID", filter.GetText(u"msWMI-ID").value_or(u""));
  row.Put(u"wmiName", filter.GetText(u"msWMI-Name").value_or(u""));
  row.Put(u"distinguishedName", filter.dn);
  return row;
}

/// Empty for no filter.
Text WqlValueOf(const std::optional<Properties>& filter) {
  Log(kDetail, filter ? PlainFormat("WMI Filter not equal to null") : PlainFormat("Wmi filter equal to null"));
  if (!filter) return {};
  return WqlFilter{filter->Get<Text>(u"domain"), filter->Get<Text>(u"filterId"), filter->Get<Text>(u"flag")}.ToString();
}

}  // namespace

std::optional<ArrayList> GPOManagement::GetWMIFilters() const {
  const LogScope logged(kCourse, "Entered GetWMIFilters", "Exiting GetWMIFilters\n");
  const Target target{.dn = u"CN=SOM,CN=WMIPolicy,CN=System," + details().defaultNamingContext,
                      .failedBindLine = "Error in GetWMIFilters: Not Binded to Object: %0x and query string is %ws\n"};
  ArrayList rows;
  WorkOn(*this, target, [&](const DirectoryEntry& container) {
    Search search = container.Find(u"(&(objectClass=*))", {u"msWMI-ID", u"msWMI-Name"}, {.scope = Scope::OneLevel});
    for (const Row& filter : search) rows.Add(FilterRow(filter));
  });
  return rows;
}

std::optional<Properties> GPOManagement::GetAppliedWMIFilter(const Text& gpoDn) const {
  const LogScope logged(kCourse, "Entered GetAppliedWMIFilter", "Exiting GetAppliedWMIFilter");
  const Target target{
      .dn = gpoDn,
      .attributes = {kWqlFilterAttribute},
      .pathLine = " Query String %ws",
      .failedBindLine = "Error in GetAppliedWMIFilter: Not Binded to Object: %0x and query string is %ws\n"};
  Properties result;
  WorkOn(*this, target, [&](const DirectoryEntry& gpo) {
    const std::optional<WqlFilter> filter = ParseWQLFilter(gpo.attributes().GetText(kWqlFilterAttribute).value_or(u""));
    if (!filter) return;
    result.Put(u"domain", filter->domain);
    result.Put(u"filterId", filter->filterId);
    result.Put(u"flag", filter->flag);
  });
  return result;
}

void GPOManagement::SetWMIFilter(const Text& gpoDn, const std::optional<Properties>& filter) const {
  const Target target{.dn = gpoDn,
                      .pathLine = " Query String %ws",
                      .failedBindLine = "Error in SetWMIFilter: Not Binded to Object: %0x and query string is %ws\n"};
  WorkOn(*this, target, [&](const DirectoryEntry& gpo) {
    const Text value = WqlValueOf(filter);
    Log(kDetail, " Value of gpcWQLFilter %ws", value);
    const Status written = gpo.Modify(
        {filter ? Change::Replace(kWqlFilterAttribute, Value::OfText(value)) : Change::Clear(kWqlFilterAttribute)});
    if (written.ok()) return Log(kCourse, "WMI Filter Updated successfully for GPO :: %ws result %0x ", gpoDn, written);
    Report(*this, written);
    Log(kCourse, "Error while updating GPO filter : %x", written);
  });
  Log(kCourse, "Exiting SetWMIFilter");
}

}  // namespace vekt
