// The detailed member report. It reads each group's own `member` values, and so finds members that no search of the
// session's domain would.
#include "base/dn.h"
#include "core/primary_group.h"
#include "core/references.h"
#include "groups/detailed_group_reports.h"
#include "groups/group_walk.h"
#include "groups/member_binds.h"
#include "groups/member_kinds.h"
#include "groups/member_rows.h"

namespace vekt {
namespace {

const Names kGroupAttributes = {u"objectSID"};

struct DetailedOptions {
  NamedController controller;
  std::optional<Properties> domains;
  bool directOnly = false;
};

/// A member that cannot be opened makes no error entry, so this line is the only sign that the report lacks it.
void LogSkipped(const Text& dn, const Status& status) { Log(kCourse, "Skipped the member %ws, error %x", dn, status); }

class DetailedWalk {
 public:
  DetailedWalk(const Session& session, const MemberRows& rows, DetailedOptions options, const Listener& listener)
      : session_(session), rows_(rows), options_(std::move(options)), listener_(listener) {}

  void ReportGroup(const Text& dn) {
    const std::optional<DirectoryEntry> group = OpenTopGroup(session_, options_.controller, dn, kGroupAttributes);
    if (!group) return;
    WalkFrom(*group, dn);
    walk_.LogVisited();
  }

  void ReportForeignObjects(const Texts& sids) {
    for (const Text& sid : sids) {
      if (listener_.IsCompleted()) break;
      ReportForeignObject(sid);
    }
    Log(kDetail, "cross forest groups processed:");
    walk_.LogVisited(kDetail);
  }

 private:
  void ReportForeignObject(const Text& sid) {
    const std::optional<DirectoryEntry> object = OpenBySid(sid);
    if (!object) return;
    rootSid_ = sid;
    Log(kCourse, "check filter and addrows for :%ws with objectclass %ws", object->dn(),
        object->attributes().MostSpecificClass());
    rows_.CheckFilterAndAddRows(*object, {.rootSid = sid}, listener_);

    if (options_.directOnly || !IsGroup(object->attributes())) return;
    Log(kCourse, "GetAdvGrpMembers for crossforestgroup:%ws", object->dn());
    WalkFrom(*object, object->dn());
  }

  std::optional<DirectoryEntry> OpenBySid(const Text& text) const {
    const std::optional<Sid> sid = Sid::Parse(text);
    if (!sid) {
      Log(kCourse, "Error in ConvertStringSidToSid %ws is : %d ", text, win32::kInvalidSid);
      return std::nullopt;
    }

    constexpr TextTextFormat kNamedPathLine = "[multiDCattribute processing--ldapDCPath %ws\t networkUserName--%ws\t]";
    const bool isNamed = options_.controller.host.has_value();
    const Text name = SidName(sid->ToHexString());
    if (!isNamed) Log(kCourse, "ldap path for non-multiDCattributeprocessing:%ws", session_.PathOf(name));
    Result<DirectoryEntry> object = OpenOnController(session_, options_.controller, name, rows_.wanted(),
                                                     isNamed ? kNamedPathLine : TextTextFormat());
    if (object) return *std::move(object);
    Log(kCourse, "error %x while binding to the crossforest object %ws", object.error(), text);
    return std::nullopt;
  }

  void WalkFrom(const DirectoryEntry& group, const Text& dn) {
    walk_.MarkVisited(dn);
    GetRangedMembers(group, dn);
    if (walk_.Run()) ReportNestingLimit(session_, dn);
  }

  void GetRangedMembers(const DirectoryEntry& group, const Text& dn) {
    walk_.Ask(listener_);
    hierarchy_.push_back(HierarchyName(dn));
    const MemberOrigin origin{.hierarchy = &hierarchy_, .viaGroup = dn, .rootSid = rootSid_};
    walk_.Descend(
        group, [this, origin](const Text& member) { Visit(member, origin); },
        [this, group, origin] {
          if (!walk_.stopped()) FillPrimaryGroupUsers(group, origin);
          hierarchy_.pop_back();
          walk_.Ask(listener_);
        });
  }

  void Visit(const Text& dn, const MemberOrigin& origin) {
    Log(kDetail, "group dn is %ws", dn);
    const bool isLocal = IsInSessionDomain(session_, dn);
    const Result<DirectoryEntry> member = OpenMember(dn, isLocal);
    if (!member) {
      LogSkipped(dn, member.error());
      return walk_.Ask(listener_);
    }
    if (const std::optional<Properties> row = NamingRow(member->attributes(), dn, isLocal, origin)) {
      return listener_.AddRow(*row);
    }

    rows_.CheckFilterAndAddRows(*member, origin, listener_);
    walk_.Ask(listener_);
    if (walk_.stopped() || options_.directOnly || !IsGroup(member->attributes())) return;
    if (walk_.Admit(dn)) GetRangedMembers(*member, dn);
  }

  Result<DirectoryEntry> OpenMember(const Text& dn, bool isLocal) const {
    if (isLocal) return OpenOnController(session_, options_.controller, dn, rows_.wanted());
    if (!options_.domains) return Fail(hresult::kFailed);
    return OpenInOtherDomain(session_, *options_.domains, dn, rows_.wanted());
  }

  /// The row of a member that is only named, for Java to look it up elsewhere.
  std::optional<Properties> NamingRow(const Row& member, const Text& dn, bool isLocal,
                                      const MemberOrigin& origin) const {
    const NamedController& controller = options_.controller;
    if (!isLocal) {
      return controller.NamesOtherDomains() && !IsGroup(member) ? std::optional(OtherDomainRow(dn)) : std::nullopt;
    }
    if (!IsForeignPrincipal(member) || (controller.host && !controller.otherDomainRows)) return std::nullopt;
    Properties row = ForeignPrincipalRow(dn);
    if (!controller.host) MemberOrigin{.hierarchy = origin.hierarchy, .viaGroup = origin.viaGroup}.AddTo(row);
    return row;
  }

  void FillPrimaryGroupUsers(const DirectoryEntry& group, const MemberOrigin& origin) const {
    const LogScope logged(kCourse, "Before calling primary group", "After calling primary group");
    const std::optional<Sid> sid = ReadGroupSid(group);
    if (!sid) return;
    const Result<DirectoryEntry> domain = OpenDomainOf(group.dn());
    if (!domain) return;

    const Text filter = Format("(&(primaryGroupID=%s)(!sAMAccountType=805306370))", ToDecimal(sid->Rid()));
    ForEachRow(domain->Find(filter, {u"distinguishedName"}), listener_, [&](const Row& found) {
      // A catalog search also finds the accounts of child domains, where the same number is another group's.
      if (!IsDNInDomain(domain->dn(), found.dn)) return;
      const Result<DirectoryEntry> member = domain->Open(found.dn, rows_.wanted());
      if (!member) return LogSkipped(found.dn, member.error());
      Log(kCourse, "Index found");
      rows_.CheckFilterAndAddRows(*member, origin, listener_);
    }).LogUnlessFinished("herror in FillPrimaryGroupUsers of getnextrow %0x");
  }

  /// A relative identifier means something only in its own domain.
  Result<DirectoryEntry> OpenDomainOf(const Text& group) const {
    if (IsInSessionDomain(session_, group)) return session_.OpenDomain();
    const std::optional<Text> domain = GetDomainPartOfDN(group);
    return domain ? OpenThroughCatalog(session_, *domain) : Fail(hresult::kFailed);
  }

  const Session& session_;
  const MemberRows& rows_;
  DetailedOptions options_;
  const Listener& listener_;
  Texts hierarchy_;
  std::optional<Text> rootSid_;
  GroupWalk walk_{{.tooDeep = "Recursion Limit Reached"}};
};

}  // namespace

void DetailedGroupReports::GetAdvGrpMembers(const Text& group, const Names& attributes, const Texts& classes,
                                            const Properties& criteria, const std::optional<Properties>& domains,
                                            bool directOnly, const Listener& listener) {
  Log(kCourse, "starting GetMembers w/o DC");
  GetAdvGrpMembersByDC(group, std::nullopt, false, attributes, classes, criteria, domains, directOnly, listener);
}

void DetailedGroupReports::GetAdvGrpMembersByDC(const Text& group, const std::optional<Text>& controller,
                                                bool otherDomainRows, const Names& attributes, const Texts& classes,
                                                const Properties& criteria, const std::optional<Properties>& domains,
                                                bool directOnly, const Listener& listener) {
  const LogScope logged(kCourse, "starting GetMembers", "\t Finished GetMembers");
  const MemberRows rows(*this, attributes, classes, MemberCriteria(criteria));
  DetailedWalk(*this, rows, {{controller, otherDomainRows}, domains, directOnly}, listener).ReportGroup(group);
}

void DetailedGroupReports::GetAdvGrpMembersCrossForest(const Texts& sids, const std::optional<Text>& controller,
                                                       bool otherDomainRows, const Names& attributes,
                                                       const Texts& classes, const Properties& criteria,
                                                       const std::optional<Properties>& domains, bool directOnly,
                                                       const Listener& listener) {
  const LogScope logged(kCourse, "starting GetMembers for cross forest objects...",
                        "\t Finished GetMembers for cross forest groups...");
  const MemberRows rows(*this, attributes, classes, MemberCriteria(criteria));
  DetailedWalk(*this, rows, {{controller, otherDomainRows}, domains, directOnly}, listener).ReportForeignObjects(sids);
}

}  // namespace vekt
