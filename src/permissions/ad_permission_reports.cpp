#include "permissions/ad_permission_reports.h"

#include "core/row_loop.h"
#include "core/tree_walk.h"
#include "permissions/acl_search.h"

namespace vekt {
namespace {

/// The reports on trustees tell Java of a failed bind only when the object may not be read.
std::optional<DirectoryEntry> BindForTrustees(const Session& session, TextView dn, const Names& attributes = {}) {
  const Text path = session.PathOf(dn);
  Log(kDetail, kPathLine, path, session.details().credentials.user);
  Result<DirectoryEntry> object = session.Open(path, attributes);
  if (object) return *std::move(object);

  const Status& status = object.error();
  if (status == hresult::kNoAttributeOrValue) session.ReportForDomain(status, kReportBindKeys.unreadable);
  Log(kCourse, "Error Occured while Binding to the LDAP Object %ws and the error code is : %x ", path, status);
  return std::nullopt;
}

void SearchACE(const Session& session, const DirectoryEntry& base, const AclQuery& query, const Listener& listener,
               bool checksBase = false) {
  const LogScope logged(kDetail, "SearchACE Starts", "SearchACE Finished");
  const AclSearch search(session, query, listener);
  const Names attributes = AclSearch::AttributesFor(query);
  // An object that cannot be read is logged as one without a descriptor.
  if (checksBase) search.FetchACL(base.Read(attributes).value_or(Row()));
  ForEachDescendant(base, ReportSearchOptions(listener).scope, attributes, listener,
                    [&](const Row& object) { search.FetchACL(object); });
}

}  // namespace

void ADPermissionReports::GetUsersWithFullControl(const Text& container, const Listener& listener) {
  const LogScope logged(kDetail, "\tGetUsersWithFullControl started", "\tGetUsersWithFullControl Finished");
  if (const std::optional<DirectoryEntry> base = BindForTrustees(*this, container)) {
    SearchACE(*this, *base, {.question = AclQuestion::FullControlEntries}, listener);
  }
}

void ADPermissionReports::GetUsersWithPermission(const Text& dn, const Listener& listener) {
  const LogScope logged(kDetail, "\tGetUsersWithPermission started", "\tGetUsersWithPermission finished");
  const AclQuery query{.question = AclQuestion::Trustees};
  if (const std::optional<DirectoryEntry> object = BindForTrustees(*this, dn, AclSearch::AttributesFor(query))) {
    AclSearch(*this, query, listener).FetchACL(object->attributes());
  }
}

void ADPermissionReports::GetObjectsWithPermission(const Text& container, const Names& attributes,
                                                   const Text& permission, const Text& checksBase,
                                                   const std::optional<Properties>& objectTypes,
                                                   const Listener& listener, const std::optional<Text>& trustee) {
  AclQuery query{.question = AclQuestion::FullControlEntries, .objectTypes = ObjectTypeFilter::Read(objectTypes)};
  if (trustee && !trustee->empty()) {
    query.question = EqualsIgnoreCase(permission, kFullControlPermission) ? AclQuestion::FullControlOfTrustee
                                                                          : AclQuestion::AnyPermissionOfTrustee;
    query.trustee = trustee;
    query.attributes = attributes;
  }
  RunReport({"GetObjectsWithPermission started", "GetObjectsWithPermission finished"}, container,
            [&](const DirectoryEntry& base) {
              SearchACE(*this, base, query, listener, !EqualsIgnoreCase(checksBase, u"false"));
            });
}

void ADPermissionReports::GetObjectsWithFullPermission(const Text& container, const Names& attributes,
                                                       const Listener& listener, const Text& trustee) {
  const AclQuery query{.question = AclQuestion::FullControlOfTrustee, .trustee = trustee, .attributes = attributes};
  RunReport({"Getting ObjectsWithFullPermission started", "Getting ObjectsWithFullPermission finished"}, container,
            [&](const DirectoryEntry& base) { SearchACE(*this, base, query, listener); });
}

void ADPermissionReports::GetNonInheritableobjects(const Text& container, const Names& attributes,
                                                   const Listener& listener) {
  const AclQuery query{.question = AclQuestion::NothingInherited, .attributes = attributes};
  RunReport({"GetNonInheritableobjects started", "GetNonInheritableobjects finished"}, container,
            [&](const DirectoryEntry& base) { SearchACE(*this, base, query, listener); });
}

}  // namespace vekt
