#include "core/member_of_walk.h"

#include "base/text_set.h"
#include "core/nested_groups.h"
#include "core/primary_group.h"

namespace vekt {
namespace {

const Names kWalkedAttributes = {u"name", u"ObjectSID", u"PrimaryGroupID"};

struct MemberOfWalk {
  void Visit(const DirectoryEntry& object) {
    if (path.size() > kNestingLimit || !path.insert(object.dn()).second) return;
    Attribute groups;
    if (object.ReadAllValues(u"memberOf", groups).ok()) {
      for (const Value& group : groups.values) VisitPath(session.PathOf(group.AsText()));
    }
    GetPrimaryGroupValues(object.attributes());
    path.erase(object.dn());
  }

  void VisitPath(const Text& bindPath) {
    if (const Result<DirectoryEntry> object = session.Open(bindPath, kWalkedAttributes)) Visit(*object);
  }

  void GetPrimaryGroupValues(const Row& object) {
    const LogScope logged(kCourse, "GetPrimaryGroupValues starts", "GetPrimaryGroupValues finished");
    Log(kCourse, "NAME : %ws \n", object.GetText(u"name"));
    const std::optional<Sid> sid = object.GetSid();
    if (!sid) return;
    sids.push_back(sid->ToString());
    Log(kCourse, "Member Of : %ws ", sids.back());

    const std::optional<Sid> primary = PrimaryGroupSid(object);
    if (!primary) return Log(kDetail, "Fail/Fail/Fail-PrimaryGroupID");
    const LogScope inside(kDetail, "Succ/Succ/Succ - PrimaryGroupID IN", "Succ/Succ/Succ - PrimaryGroupID OUT");
    VisitPath(session.GetSIDBindPath(*primary));
  }

  const Session& session;
  /// The objects between the trustee and the one being visited; meeting one again is a cycle.
  TextSet path;
  Texts sids;
};

}  // namespace

Texts GetMemberOfValues(const Session& session, const Text& trustee) {
  Log(kCourse, "GetMemberOfValues starts with trustee: %ws", trustee);
  if (trustee.empty()) return {};
  const Text path = session.QuietSIDBindPath(trustee);
  Log(kCourse, "In getting SID's ldapQueryStr is %ws", path);
  const Result<DirectoryEntry> object = session.Open(path, kWalkedAttributes);
  if (!object) {
    Log(kCourse, "ErRRO %x and the STR %ws ", object.error(), path);
    return {};
  }
  MemberOfWalk walk{.session = session};
  walk.Visit(*object);
  Log(kCourse, "GetMemberOfValues finished");
  return std::move(walk.sids);
}

}  // namespace vekt
