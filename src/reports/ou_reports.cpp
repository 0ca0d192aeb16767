/*
 * Finds OUs with an LDAP filter and, for some reports, picks among them by their direct children.
 * The public methods fill in a Report and pass it to RunOUReport, which searches below the
 * container, asks Report::Lists about each OU found, and gives those accepted to the listener as
 * rows. Where children matter, Lists opens each OU again for a search of its own. GetOUs stands
 * apart: it searches from the domain's root and returns a list.
 */
#include "reports/ou_reports.h"

#include "core/query_values.h"
#include "core/row_loop.h"
#include "platform/directory/children.h"

namespace vekt {
namespace {

constexpr TextView kManagedBy[] = {u"managedBy"};
// Applies to the rows that RunOUReport builds. GetOUs collects its values through GetQueryValues
// and does not use it.
constexpr RowPolicy kOURows{.resolved = kManagedBy};

/// What a report demands of an OU's direct children.
enum class Children { Any, None, OfOneKind };

/// An OU that cannot be inspected counts as having children.
bool checkForChildObject(TextView path, const Result<DirectoryEntry>& ou) {
  Log(kDetail, "checkForChildObject for the OU : %ws", path);
  if (!ou) {
    Log(kCourse, "Bind to OU with dn: %ws failed in checkForChildObject and the error code is : %x \n", path,
        ou.error());
    // Errs on the side of leaving out: Children::None then rejects the OU, and for
    // Children::OfOneKind the failed bind makes checkChildFilterEmpty reject it too.
    return true;
  }
  const Result<bool> hasChildren = HasChildren(*ou);
  if (!hasChildren) {
    Log(kCourse, "Error in checkForChildObject and the error code is : %x \n", hasChildren.error());
    // Keeps the OU out of the empty ones. For Children::OfOneKind the search in
    // checkChildFilterEmpty still has to decide.
    return true;
  }
  Log(kDetail, *hasChildren ? PlainFormat("ChildObject: Exist") : PlainFormat("ChildObject: Not Exist"));
  return *hasChildren;
}

/// Whether it is certain that no direct child matches the filter.
bool checkChildFilterEmpty(TextView path, const Result<DirectoryEntry>& ou, TextView filter) {
  if (!ou) {
    Log(kCourse, "Object Bind Failed,path:%ws code:%x\n", path, ou.error());
    return false;
  }
  // Unpaged, so that it can share the connection of the search for the OUs.
  Search matches = ou->Find(filter, {u"distinguishedName"}, {.scope = Scope::OneLevel, .pageSize = 0, .sizeLimit = 1});
  // The order matters: Next gives null both at the end and on failure, and only the status read
  // after it tells them apart. One match settles the question, hence the size limit of 1.
  return matches.Next() == nullptr && matches.status().ok();
}

}  // namespace

// The defaults describe GetAllOUs, and other reports name only what differs. Designated
// initializers must follow the order of the fields here. The filters are views, so their text has
// to outlive the call of RunOUReport.
struct OUReports::Report {
  PlainFormat start = "Getting OUs Started";
  PlainFormat end = "Getting OUs Finished";
  TextView filter = u"(&(objectCategory=OrganizationalUnit)(objectClass=organizationalUnit))";
  Children children = Children::Any;
  /// For Children::OfOneKind: matches those of every other kind.
  TextView otherChildren;
  NumberFormat endOfSearch = "herror in GetQueryValues of getnextrow %0x";

  bool Lists(const Session& session, const Row& row) const {
    // Returns before any bind, so reports that ignore children cost no extra request for each OU.
    if (children == Children::Any) return true;
    const std::optional<Text> dn = row.GetText(u"distinguishedName");
    if (!dn) return false;

    const Text path = session.PathOf(*dn);
    const Result<DirectoryEntry> ou = session.Open(path);
    // Both checks share this one bind, and each deals with its failure itself.
    const bool hasChildren = checkForChildObject(path, ou);
    if (children == Children::None) return !hasChildren;
    // An empty OU has no child of another kind either, so the filter alone would accept it;
    // hasChildren rules it out. With three users and one computer, the search for children other
    // than users finds the computer and the OU is not listed.
    return hasChildren && checkChildFilterEmpty(path, ou, otherChildren);
  }
};

void OUReports::RunOUReport(const Report& report, const Text& container, const Names& attributes,
                            const Listener& listener) {
  const ReportLines lines{report.start, report.end, "ldapDCPath %ws\t networkUserName %ws\t"};
  RunReport(lines, container, [&](const DirectoryEntry& base) {
    Log(kDetail, "Search String is-> : %ws ", report.filter);
    // A row is built only after Lists has accepted the OU. The lambdas capture by reference, so
    // they must not be kept beyond this call.
    ForEachRow(base.Find(report.filter, attributes), listener, [&](const Row& ou) {
      if (report.Lists(*this, ou)) listener.AddRow(BuildRow(*this, ou, attributes, kOURows));
    }).LogUnlessFinished(report.endOfSearch);
  });
}

void OUReports::GetAllOUs(const Text& container, const Names& attributes, const Listener& listener) {
  RunOUReport({}, container, attributes, listener);
}

// Looks for the LDAP path that a link contains instead of mere presence, so a `gPLink` that holds
// only a space does not count as linked.
void OUReports::GetGPOLinkedOUs(const Text& container, const Names& attributes, const Listener& listener) {
  RunOUReport({.start = "Getting GPOLinkedOUs Started",
               .end = "Getting GPOLinkedOUs Finished",
               .filter = u"(&(objectCategory=OrganizationalUnit)(objectClass=organizationalUnit)(gPLink=*LDAP*))"},
              container, attributes, listener);
}

// An OU without `gPOptions`, or with 0, does not match.
void OUReports::GetGPOBlockedInheritanceOUs(const Text& container, const Names& attributes, const Listener& listener) {
  RunOUReport({.start = "Getting GPOBlockedInheritanceOUs Started",
               .end = "Getting GPOBlockedInheritanceOUs Finished",
               .filter = u"(&(objectClass=OrganizationalUnit)(objectCategory=OrganizationalUnit)(gPOptions=1))"},
              container, attributes, listener);
}

// `filter` replaces the default filter and is not combined with it, so the caller has to supply
// the terms that select OUs as well as the one for the time. The closing log line remains the
// general one.
void OUReports::GetRecentlyCreatedOUs(const Text& container, const Names& attributes, const Listener& listener,
                                      const Text& filter) {
  RunOUReport({.start = "Getting Recently Created OU Started", .filter = filter}, container, attributes, listener);
}

// Differs from GetRecentlyCreatedOUs only in its first log line; which time is compared depends on
// the caller's filter.
void OUReports::GetRecentlyModifiedOUs(const Text& container, const Names& attributes, const Listener& listener,
                                       const Text& filter) {
  RunOUReport({.start = "Getting Recently Modified OU Started", .filter = filter}, container, attributes, listener);
}

// Searches with the same filter as GetAllOUs and drops OUs afterwards, since having no children is
// not something the filter tests.
void OUReports::GetEmptyOUs(const Text& container, const Names& attributes, const Listener& listener) {
  RunOUReport({.children = Children::None}, container, attributes, listener);
}

void OUReports::GetObjectsOU(const Text& container, TextView otherChildren, const Names& attributes,
                             const Listener& listener) {
  RunOUReport({.children = Children::OfOneKind,
               .otherChildren = otherChildren,
               .endOfSearch = "herror in GetQueryValues2 of getnextrow %0x"},
              container, attributes, listener);
}

// The scope adds log lines that name this report, because GetObjectsOU leaves the general ones in
// place. The filter describes the unwanted children: a user whose `sAMAccountType` is 805306370
// fails the inner condition, so it matches as another kind and keeps its OU out.
void OUReports::GetUserObjectsOU(const Text& container, const Names& attributes, const Listener& listener) {
  const LogScope logged(kCourse, "Getting UserObjectsOU Started", "Getting UserObjectsOU Finished");
  GetObjectsOU(container, u"(!(&(objectCategory=person)(objectClass=user)(!(sAMAccountType=805306370))))", attributes,
               listener);
}

// Any child outside the computer category, a nested OU included, keeps an OU out.
void OUReports::GetComputerObjectsOU(const Text& container, const Names& attributes, const Listener& listener) {
  const LogScope logged(kCourse, "Getting ComputerObjectsOU Started", "Getting ComputerObjectsOU Finished");
  GetObjectsOU(container, u"(!(objectCategory=Computer))", attributes, listener);
}

ArrayList OUReports::GetOUs() {
  constexpr TextView kFilter =
      u"(|(&(objectCategory=OrganizationalUnit)(objectClass=organizationalUnit))(objectClass=container)(objectClass=builtinDomain))";
  const LogScope logged(kDetail, "Getting Organizational Unit Strarted", "Finished Getting OrganisationalUnit");
  const Text path = PathOf(details().defaultNamingContext);
  const Result<DirectoryEntry> domain = Open(path);
  const Names attributes{u"name", u"objectClass", u"distinguishedName", u"objectGUID"};
  if (domain) return GetQueryValues(*domain, attributes, kFilter, GuidBraces::Kept);

  // The caller gets an empty list, just as when nothing matches; only this line tells the two
  // apart.
  Log(kCourse, "Error Occured while Binding to the LDAP Object %ws and the error code is : %x ", path, domain.error());
  return {};
}

}  // namespace vekt
