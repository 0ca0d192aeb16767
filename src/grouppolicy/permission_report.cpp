#include "core/values.h"
#include "grouppolicy/gpo_directory.h"
#include "grouppolicy/gpo_impersonation.h"
#include "grouppolicy/gpo_reports.h"
#include "grouppolicy/gpo_rows.h"
#include "grouppolicy/gpo_trustees.h"
#include "platform/directory/object_security.h"

namespace vekt {
namespace {

/// What all rows of one GPO share: the last value of each attribute, as a String.
Properties SharedColumns(const Row& gpo, const Names& attributes) {
  Properties columns;
  for (const Text& name : attributes) {
    if (EqualsIgnoreCase(name, kSecurityDescriptorAttribute)) continue;
    if (const Texts values = ConvertADValue(gpo, name); !values.empty()) columns.Put(name, values.back());
  }
  return columns;
}

void SendPermissions(const Session& session, const Row& gpo, const Names& attributes, const Listener& listener) {
  const Result<SecurityDescriptor> descriptor = DescriptorOf(gpo);
  if (!descriptor) return;
  Log(kDetail, "SD memory copied :: %d", gpo.GetBytes(kSecurityDescriptorAttribute)->size());
  if (const std::optional<Text> name = gpo.GetText(u"displayName")) {
    Log(kDetail, "Going to get Security Descriptor for GPO name :: %ws", *name);
  }
  const Properties columns = SharedColumns(gpo, attributes);
  getOwnerCache(session, *descriptor, columns);
  if (const std::optional<std::vector<GpoPermission>> permissions = getGPOPermissions(session, *descriptor)) {
    for (const GpoPermission& permission : *permissions) listener.AddRow(permission.ToRow(columns));
  }
  Log(kDetail, "Complete Getting SD.....\n");
}

Status SearchPermissions(const Session& session, TextView filter, const Names& attributes, const Listener& listener) {
  const Result<Impersonation> impersonation = ImpersonateInDomain(session);
  if (!impersonation) return impersonation.error();
  const Text path = session.PathOf(PoliciesDN(session));
  Log(kDetail, "szFilter -> %ws", path);
  const Result<DirectoryEntry> policies = session.Open(path);
  Log(kDetail, "szFilter -> %ws", filter);
  if (!policies) return policies.error();

  const SearchEnd end = ForEachRow(policies->Find(filter, attributes), listener,
                                   [&](const Row& gpo) { SendPermissions(session, gpo, attributes, listener); });
  return end.IsBrokenOff() ? end.code : kOk;
}

}  // namespace

void GPOReports::GetGPOAcls(const Text& filter, const Names& attributes, const Listener& listener) const {
  const Status status = SearchPermissions(*this, filter, attributes, listener);
  if (!status.ok()) ReportGpoSearchFailure(*this, filter, status);
  Log(kCourse, "Completed getting GPOs Acls");
}

}  // namespace vekt
