#include "groups/group_walk.h"

#include "core/nested_groups.h"

namespace vekt {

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

  const size_t depth = levels_.size() - 1;
  if (rules_.tooDeep.empty() || depth <= kNestingLimit) return true;
  Log(kCourse, rules_.tooDeep);
  limitReached_ = true;
  return false;
}

void GroupWalk::LogVisited(LogLevel level) const {
  for (size_t index = 0; index < visited_.size(); ++index) Log(level, "%d.%ws\n", index + 1, visited_[index]);
}

void GroupWalk::Descend(Search members, std::function<void(const Row&)> visit, std::function<void(SearchEnd)> finish) {
  Descend([this, members = std::move(members), visit = std::move(visit), finish = std::move(finish)]() mutable {
    if (const Row* member = stopped_ ? nullptr : members.Next()) {
      visit(*member);
      return true;
    }
    finish(stopped_ ? SearchEnd{kOk} : SearchEnd::Of(members));
    return false;
  });
}

bool GroupWalk::Run() {
  while (!levels_.empty()) {
    if (!levels_.back()()) levels_.pop_back();
  }
  return std::exchange(limitReached_, false);
}

void ReportNestingLimit(const Session& session, TextView name) {
  session.errors().Report(name, Severity::Severe, kNoCode, kNestingLimitKey);
}

}  // namespace vekt
