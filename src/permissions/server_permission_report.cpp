/*
 * Finds the computers below a container and passes each to an AclSearch, which looks for any
 * permission of one trustee. The search holds the listener, and the row loop gets the same one.
 */
#include "core/row_loop.h"
#include "permissions/acl_search.h"
#include "permissions/permission_reports.h"

namespace vekt {

void PermissionReports::GetServersWithPermission(const Text& container, const Names& attributes,
                                                 const Listener& listener, const Text& trustee) {
  Log(kCourse, "Getting All Server starts");
  const AclQuery query{.question = AclQuestion::AnyPermissionOfTrustee, .trustee = trustee, .attributes = attributes};
  const AclSearch search(*this, query, listener);
  const Result<DirectoryEntry> base = OpenDN(container);
  if (!base) return;

  // The attributes are derived from the same query that `search` works with, so the rows carry
  // what FetchACL needs.
  Search computers = base->Find(u"(&(objectcategory=computer)(objectClass=computer))", AclSearch::AttributesFor(query));
  const SearchEnd end = ForEachRow(std::move(computers), listener, [&](const Row& computer) {
    const LogScope logged(kCourse, "FetchACL from SearchACE starts", "FetchACL from SearchACE Finished");
    search.FetchACL(computer);
  });
  end.LogUnlessFinished("herror in GetServersWithPermission of getnextrow %0x");
}

}  // namespace vekt
