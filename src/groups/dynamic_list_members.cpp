// A dynamic distribution list has no `member` values: its members are what its stored filter finds below its base.
#include "base/dn.h"
#include "core/references.h"
#include "groups/detailed_group_reports.h"
#include "groups/group_walk.h"
#include "groups/member_binds.h"
#include "groups/member_kinds.h"
#include "groups/member_rows.h"

namespace vekt {
namespace {

// Needed for nested lists as well as the top one: the names go to MemberRows too, and a nested
// list is walked from the entry that Visit opened with `rows_.wanted()`.
const Names kListAttributes = {u"msExchDynamicDLBaseDN", u"msExchDynamicDLFilter", u"objectGUID"};

bool IsDynamicList(const Row& member) {
  return EqualsIgnoreCase(member.MostSpecificClass(), u"msExchDynamicDistributionList");
}

// Walks one list and the lists nested in it. GetQueryDLMembers opens a level in `walk_`, Visit
// handles each found object and may open another, and ReportList works them all off. It keeps
// references to the session, rows and listener, so it must not outlive them.
class DynamicListWalk {
 public:
  DynamicListWalk(const Session& session, const MemberRows& rows, NamedController controller, bool directOnly,
                  const Listener& listener)
      : session_(session),
        rows_(rows),
        controller_(std::move(controller)),
        directOnly_(directOnly),
        listener_(listener) {}

  void ReportList(const Text& dn) {
    const std::optional<DirectoryEntry> list = OpenTopGroup(session_, controller_, dn, kListAttributes,
                                                            "[ldapDCPath %ws\t networkUserName %ws\t] in Query Dls");
    if (!list) return;
    // Marked before anything is searched, so that a list whose filter finds the list itself,
    // directly or through another list, gets a row for it but is not walked again.
    walk_.MarkVisited(dn);
    // This only opens the first level; the members are handled in Run. The empty callback means
    // that the top list gets no row of its own. Without a base or filter no level opens and Run
    // ends at once.
    GetQueryDLMembers(list->attributes(), HierarchyName(EscapeADsPath(dn)), [] {});
    walk_.Run();
    walk_.LogVisited();
  }

 private:
  /// `afterwards` runs when the list's members have been reported, also when it has none.
  void GetQueryDLMembers(const Row& list, const Text& name, const std::function<void()>& afterwards) {
    const Text identifier = list.GetGuid().value_or(Guid()).ToString();
    std::optional<Search> members = FindMembers(list, identifier);
    // No level was opened, so nothing would call `afterwards` later. Calling it here still gives a
    // nested list its own row.
    if (!members) return afterwards();

    // Pushed as the level opens and popped as it closes. The walk is depth-first, so the last name
    // is that of the list whose members are being handled.
    hierarchy_.push_back(name);
    // The origin points to the shared `hierarchy_` and does not copy it, so a row shows the names
    // that are open when it is added, not when the origin was made.
    const MemberOrigin origin{.hierarchy = &hierarchy_, .viaGroup = identifier};
    walk_.Descend(
        *std::move(members),
        [this, origin](const Row& found) {
          Visit(found, origin);
          walk_.Ask(listener_);
        },
        [this, afterwards](SearchEnd end) {
          end.LogUnlessFinished("herror in GetQueryDLMembers of getnextrow %0x");
          // Must come before `afterwards`, which adds the row of this list to its parent's
          // members. If A finds B and B finds u, u is added under A, B, and then B under A alone.
          hierarchy_.pop_back();
          afterwards();
        });
    // Asks before the first member is fetched: if the listener is complete by now, the level
    // closes without reading a row.
    walk_.Ask(listener_);
  }

  std::optional<Search> FindMembers(const Row& list, const Text& identifier) const {
    const std::optional<Text> baseDn = list.GetText(u"msExchDynamicDLBaseDN");
    const std::optional<Text> filter = list.GetText(u"msExchDynamicDLFilter");
    if (!baseDn || !filter) {
      Log(kCourse, "failed in getting Attribute info : 0x%x\n", hresult::kPropertyNotFound);
      return std::nullopt;
    }
    Log(kCourse, "[ldapDCPath %ws\t base dn %ws\t DN %ws\t] in Query Dls", *filter, *baseDn, identifier);
    const Result<DirectoryEntry> base = OpenBase(*baseDn);
    // Two attributes are enough here, as Visit opens each found object again with those that its
    // row needs.
    return base ? std::optional(base->Find(*filter, {u"cn", u"distinguishedName"})) : std::nullopt;
  }

  /// A list that is based on the domain itself takes in its child domains, as far as a catalog is there to tell.
  Result<DirectoryEntry> OpenBase(const Text& dn) const {
    const ServerDetails& details = session_.details();
    if (IsInSessionDomain(session_, dn)) return session_.OpenDN(dn);
    // Reached only when IsInSessionDomain has turned the base down. With no catalog to ask, the
    // session's own domain is opened instead; a base elsewhere still goes through the catalog
    // call.
    if (details.globalCatalogs.empty() && EqualsIgnoreCase(dn, details.defaultNamingContext))
      return session_.OpenDomain();
    return OpenThroughCatalog(session_, dn);
  }

  void Visit(const Row& found, const MemberOrigin& origin) {
    const Text name = found.GetText(u"cn").value_or(Text());
    Log(kDetail, "Name retreieve %ws \t", name);
    Log(kDetail, "group dn is %ws", found.dn);

    const bool isLocal = IsInSessionDomain(session_, found.dn);
    // With a named controller, an object of another domain is never opened: it gets a row made
    // from its DN alone, or none. Without one, it is read through the catalog below.
    if (!isLocal && controller_.host) {
      if (controller_.otherDomainRows) listener_.AddRow(OtherDomainRow(found.dn));
      return;
    }
    const Result<DirectoryEntry> member = isLocal ? OpenOnController(session_, controller_, found.dn, rows_.wanted())
                                                  : OpenThroughCatalog(session_, found.dn, rows_.wanted());
    if (!member) return;

    // The entry and origin are captured by value because a nested list's row is added when its
    // level closes, long after this call has returned.
    const auto addRow = [this, member = *member, origin] { rows_.CheckFilterAndAddRows(member, origin, listener_); };
    // Admit stands last because it records the DN: ordinary members, and all members of a
    // direct-only report, are never recorded. A list met a second time still gets its row, but its
    // members are not repeated.
    if (directOnly_ || !IsDynamicList(member->attributes()) || !walk_.Admit(found.dn)) return addRow();
    Log(kDetail, "Recursion Occuring for %ws \t", found.dn);
    GetQueryDLMembers(member->attributes(), name, [this, addRow] {
      addRow();
      walk_.Ask(listener_);
    });
  }

  const Session& session_;
  const MemberRows& rows_;
  NamedController controller_;
  bool directOnly_;
  const Listener& listener_;
  Texts hierarchy_;
  // The default rules carry no `tooDeep` line, so the depth is unlimited and the visited DNs alone
  // end a cycle.
  GroupWalk walk_{{}};
};

}  // namespace

void DetailedGroupReports::GetQueryDLMembers(const Text& list, const Names& attributes, const Texts& classes,
                                             const Properties& criteria, bool directOnly, const Listener& listener) {
  Log(kCourse, "starting GetMembers w/o DC");
  // Without a host, members of other domains are opened through the catalog, so the `false` for
  // their short rows is never consulted.
  GetQueryDLMembersByDC(list, std::nullopt, false, attributes, classes, criteria, directOnly, listener);
}

void DetailedGroupReports::GetQueryDLMembersByDC(const Text& list, const std::optional<Text>& controller,
                                                 bool otherDomainRows, const Names& attributes, const Texts& classes,
                                                 const Properties& criteria, bool directOnly,
                                                 const Listener& listener) {
  const LogScope logged(kCourse, "starting GetMembers", "\t Finished GetMembers");
  const MemberRows rows(*this, attributes, classes, MemberCriteria(criteria), kListAttributes);
  DynamicListWalk(*this, rows, {controller, otherDomainRows}, directOnly, listener).ReportList(list);
}

}  // namespace vekt
