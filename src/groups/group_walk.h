// The one depth-first walk over nested groups. Its open levels lie on the heap, so that no chain of groups, however
// deep, can overflow the stack of a Java thread.
#pragma once

#include <deque>
#include <functional>

#include "base/text_set.h"
#include "core/java/listener.h"
#include "core/java/log.h"
#include "core/row_loop.h"

namespace vekt {

/// One line for each, counted from 1.
void LogNumbered(LogLevel level, const Texts& dns);

struct WalkRules {
  /// Logged for a group that is met again.
  PlainFormat repeated = "Recursion Occurs\t";
  /// Logged for a group that lies beyond kNestingLimit. A walk without this line has no limit.
  PlainFormat tooDeep;
};

class GroupWalk {
 public:
  explicit GroupWalk(const WalkRules& rules) : rules_(rules) {}

  /// Records a group that is walked whether or not it was met before.
  void MarkVisited(const Text& dn);
  bool WasVisited(TextView dn) const { return known_.contains(dn); }
  /// Records a nested group and says whether it is to be walked: not a second time, and not beyond the limit.
  bool Admit(const Text& dn);
  const Texts& visited() const { return visited_; }
  void LogVisited(LogLevel level = kCourse) const { LogNumbered(level, visited_); }

  /// Opens a level for the members that a search finds. They come before the remaining ones of the current level, and
  /// `visit` may descend again. `finish` runs when the level closes, also in a walk that was stopped.
  void Descend(Search members, std::function<void(const Row&)> visit, std::function<void(SearchEnd)> finish);
  /// The same for the DNs that a group lists in `member`.
  void Descend(const DirectoryEntry& group, std::function<void(const Text&)> visit, std::function<void()> finish);
  /// Works off the open levels. True when the limit kept it out of some group.
  bool Run();

  /// Stops the walk, at all its levels, when the listener is complete.
  void Ask(const Listener& listener) { stopped_ = listener.IsCompleted(); }
  bool stopped() const { return stopped_; }

 private:
  /// Handles the next member of one group, and says whether there was one.
  using Level = std::move_only_function<bool()>;

  WalkRules rules_;
  Texts visited_;
  TextSet known_;
  /// A deque, because a level stays in place while it opens the next.
  std::deque<Level> levels_;
  bool limitReached_ = false;
  bool stopped_ = false;
};

/// A group's name in a row's hierarchy: what follows "CN=" in its DN, still escaped.
Text HierarchyName(TextView dn);

/// Makes the entry for a walk that met the limit.
void ReportNestingLimit(const Session& session, TextView name);

}  // namespace vekt
