#include "search/views/group_view.h"

#include "search/views/member_tabs.h"
#include "search/views/shared_tabs.h"

namespace vekt {
namespace {

constexpr char16_t kNestedMembersTab[] = u"NestedMembersSID";

Tab Logged(Tab tab, PlainFormat start, PlainFormat end) {
  tab.start = start;
  tab.end = end;
  return tab;
}

ViewKind GroupKind() {
  const Names sid = {u"objectSID"};
  return {.objectClass = u"group",
          .tabs = {Logged({.name = u"General",
                           .keys = {u"name", u"mail", u"groupType", u"info"},
                           .aliases = {{u"description", u"description"}}},
                          "Getting the General...", "Finished the General Properties"),
                   Logged({.name = kNestedMembersTab, .fill = FillNestedMemberSids, .needs = sid},
                          "Getting the Nested Group Members' SID...", "Finished the Group Members' SID..."),
                   Logged({.name = u"MembersSID", .fill = FillMemberSids, .needs = sid},
                          "Getting the Group Members' SID...", "Finished the Group Members' SID..."),
                   Logged({.name = u"Members", .fill = FillMemberNames, .needs = sid}, "Getting the Group Members...",
                          "Finished the Group Members..."),
                   Logged(ObjectTab(), "Getting the Object...", "Finished the Object Properties..."),
                   Logged(ManagedByTab(), "Getting the ManagedBy...", "Finished the Managed By..."),
                   Logged(GroupsTab(), "Getting the Groups...", "Finished the Groups...")},
          .failureWithPath = "Error in getting the Group Object for the Query %ws and the error code is : %x\n"};
}

}  // namespace

Properties GetGroupObject(const Session& session, const Text& guid, const Texts& tabs) {
  ViewKind kind = GroupKind();
  kind.start = "Getting Group Object : %ws\n";
  return ReadViewByGuid(session, kind, guid, tabs);
}

Properties GetGroupObjectWithSID(const Session& session, const Text& sid, const Texts& tabs) {
  return ReadView(session, GroupKind(), session.GetSIDBindPath(sid), tabs);
}

std::optional<ArrayList> GetNestedMembersSID(const Session& session, const Text& groupSid) {
  const auto tab = GetGroupObjectWithSID(session, groupSid, {kNestedMembersTab}).Find<Properties>(kNestedMembersTab);
  return tab ? tab->Find<ArrayList>(kMemberListKey) : std::nullopt;
}

}  // namespace vekt
