#include "groups/member_rows.h"

#include "core/primary_group.h"
#include "groups/member_kinds.h"

namespace vekt {
namespace {

constexpr TextView kReferences[] = {u"memberOf", u"member",     u"managedBy",      u"manager",
                                    u"authOrig", u"unauthOrig", u"publicDelegates"};

constexpr RowPolicy kOpenedMemberRows{
    .resolved = kReferences,
    .allowsCatalog = true,
    .forwardMail = true,
    .lines = {.resolving = "Getting Common Name.", .resolved = "Returned from Getting Common Name."}};

/// What opening read, with the rest of any attribute that came in ranges. That rest must come from the member's own
/// server, which need not be the session's.
Row ReadWhole(const DirectoryEntry& member) {
  Row row = member.attributes();
  for (Attribute& attribute : row.attributes) {
    const Status status = member.ReadRemainingValues(attribute);
    if (!status.ok()) Log(kCourse, "Error in Getting members : %d", status);
  }
  return row;
}

}  // namespace

void MemberOrigin::AddTo(const Properties& row) const {
  if (hierarchy != nullptr) row.Put(u"HEIRARCHY", ArrayList::OfTexts(*hierarchy));
  if (viaGroup) row.Put(u"MEMBER_VIA_GROUP", *viaGroup);
  if (rootSid) row.Put(u"CROSS_FOREST_ROOT_SID", *rootSid);
}

MemberRows::MemberRows(const Session& session, Names attributes, Texts classes, MemberCriteria criteria,
                       const Names& walkAttributes)
    : session_(session),
      attributes_(std::move(attributes)),
      classes_(std::move(classes)),
      criteria_(std::move(criteria)),
      wanted_(attributes_),
      policy_(&kOpenedMemberRows) {
  const auto want = [&](const Names& names) {
    for (const Text& name : names) {
      if (!ContainsIgnoreCase(wanted_, name)) wanted_.push_back(name);
    }
  };
  want(criteria_.Attributes());
  want(walkAttributes);
  if (IsRequested(u"member")) want({u"objectSID"});
  if (IsRequested(u"memberOf") || IsRequested(u"primaryGroupID")) want({u"objectSID", u"primaryGroupID"});
}

MemberRows::MemberRows(const Session& session, Names attributes, const RowPolicy& policy)
    : MemberRows(session, std::move(attributes), {}, {}) {
  policy_ = &policy;
}

bool MemberRows::IsRequestedObjectClass(const DirectoryEntry& member) const {
  return ContainsIgnoreCase(classes_, member.attributes().MostSpecificClass());
}

Properties MemberRows::GetMemberProperties(const DirectoryEntry& member) const {
  return ToProperties(ReadWhole(member));
}

void MemberRows::CheckFilterAndAddRows(const DirectoryEntry& member, const MemberOrigin& origin,
                                       const Listener& listener) const {
  if (!IsRequestedObjectClass(member)) return;
  const Row object = ReadWhole(member);
  if (!criteria_.IsNotExcluded(session_, object)) return;
  const bool isIncluded = criteria_.IsIncluded(session_, object);
  const std::optional<Texts> met = criteria_.GetMetCriteria(session_, object);
  Log(kDetail, "The object class %ws and dn %ws and is include %d", object.MostSpecificClass(), object.dn, isIncluded);

  const Properties row = ToProperties(object);
  origin.AddTo(row);
  row.Put(u"MEETS_ZUL_FILTER", isIncluded ? u"TRUE" : u"FALSE");
  if (met) row.Put(u"CRITERIAS", ArrayList::OfTexts(*met));
  listener.AddRow(row);
}

Properties MemberRows::ToProperties(const Row& member) const {
  Names returned;
  for (const Attribute& attribute : member.attributes) {
    if (IsRequested(attribute.name)) returned.push_back(attribute.name);
  }
  Log(kDetail, "\t retrieved values %d and attributes count %d and hr is %d", returned.size(), attributes_.size(), 1);

  Properties row = BuildRow(session_, member, returned, *policy_);
  if (IsRequested(u"memberOf") || IsRequested(u"primaryGroupID")) AddPrimaryGroup(member, row);
  if (IsRequested(u"member")) AddPrimaryMembers(member, row);
  return row;
}

void MemberRows::AddPrimaryGroup(const Row& member, const Properties& row) const {
  const std::optional<Properties> group = GetPrimaryGroupOfObject(session_, member);
  if (row.ContainsKey(u"primaryGroupID")) {
    const std::optional<Text> name = group ? group->Find<Text>(u"cn") : std::nullopt;
    row.Put(u"primaryGroupID", name ? ArrayList::Of(*name) : ArrayList());
  }
  if (!IsRequested(u"memberOf")) return;
  const ArrayList groups = row.ListUnder(u"memberOf");
  if (group) groups.Add(*group);
}

void MemberRows::AddPrimaryMembers(const Row& member, const Properties& row) const {
  const ArrayList members = row.ListUnder(u"member");
  if (!IsGroup(member)) return;
  const LogScope logged(kDetail, "Filling Primary Group Users.", "Returned from filling Primary Group Users.");
  FillPrimaryGroupUsers(session_, members, member);
}

}  // namespace vekt
