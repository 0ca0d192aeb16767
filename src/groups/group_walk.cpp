/*
 * Walks nested groups with a stack of closures in place of recursion. Descend pushes a level, and
 * Run keeps calling the topmost one until it has no member left. A visit may push another level,
 * which is then finished first.
 */
#include "groups/group_walk.h"

#include "base/dn.h"
#include "core/nested_groups.h"
#include "groups/member_ranges.h"

namespace vekt {

void LogNumbered(LogLevel level, const Texts& dns) {
  for (size_t index = 0; index < dns.size(); ++index) Log(level, "%d.%ws\n", index + 1, dns[index]);
}

void GroupWalk::MarkVisited(const Text& dn) {
  known_.insert(dn);
  visited_.push_back(dn);
}

bool GroupWalk::Admit(const Text& dn) {
  if (WasVisited(dn)) {
    Log(kCourse, rules_.repeated);
    return false;
  }
  MarkVisited(dn);

  // Meant to be called from a visit, while a level is open; with none, the subtraction would wrap.
  // Members of the first level have depth 0. A group refused for its depth stays recorded as
  // visited.
  const size_t depth = levels_.size() - 1;
  if (rules_.tooDeep.empty() || depth <= kNestingLimit) return true;
  Log(kCourse, rules_.tooDeep);
  limitReached_ = true;
  return false;
}

void GroupWalk::Descend(Search members, std::function<void(const Row&)> visit, std::function<void(SearchEnd)> finish) {
  levels_.emplace_back(
      [this, members = std::move(members), visit = std::move(visit), finish = std::move(finish)]() mutable {
        if (const Row* member = stopped_ ? nullptr : members.Next()) {
          visit(*member);
          return true;
        }
        // A stopped walk ends with kOk, so that stopping is not taken for a failed search.
        finish(stopped_ ? SearchEnd{kOk} : SearchEnd::Of(members));
        return false;
      });
}

void GroupWalk::Descend(const DirectoryEntry& group, std::function<void(const Text&)> visit,
                        std::function<void()> finish) {
  levels_.emplace_back(
      [this, members = MemberRanges(group), visit = std::move(visit), finish = std::move(finish)]() mutable {
        const std::optional<Text> member = stopped_ ? std::nullopt : members.Next();
        member ? visit(*member) : finish();
        return member.has_value();
      });
}

bool GroupWalk::Run() {
  while (!levels_.empty()) {
    // `finish` runs before its level is popped, so it must not descend: the pop would remove the
    // new level instead of the finished one.
    if (!levels_.back()()) levels_.pop_back();
  }
  // Clears the flag, so that a later Run reports only its own limit.
  return std::exchange(limitReached_, false);
}

Text HierarchyName(TextView dn) { return FirstRdn(dn).erase(0, TextView(u"CN=").size()); }

void ReportNestingLimit(const Session& session, TextView name) {
  session.errors().Report(name, Severity::Severe, kNoCode, kNestingLimitKey);
}

}  // namespace vekt
