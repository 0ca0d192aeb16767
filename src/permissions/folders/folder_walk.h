// The walk below a folder that every report and change of a folder tree makes: depth first, in the file system's order.
// It holds one listing for each level that it is in, and never comes round to a folder that it is still in.
#pragma once

#include <cstdint>
#include <functional>

#include "base/function_ref.h"
#include "core/java/listener.h"
#include "platform/files.h"

namespace vekt {

inline constexpr int32_t kWholeTree = -1;

struct WalkedItem {
  const Text& path;
  const files::Entry& entry;
  /// 1 for what the root holds.
  int32_t level;
};

enum class Descent { Enter, Skip };

struct FolderWalk {
  /// The deepest level that is visited. Of the negative numbers only kWholeTree visits anything.
  int32_t depth = kWholeTree;
  /// The folders of the deepest level are listed too, only to tell `onFailure` of those that cannot be.
  bool listsDeepestLevel = false;
  bool visitsFiles = false;
  /// Junctions and symbolic links; they are visited either way. A DFS link is always entered.
  bool entersLinks = true;
  /// Is asked around every item. Once it is complete nothing more is visited, and no failure is told.
  const Listener* listener = nullptr;

  // Each may be left empty.
  /// Before a folder is listed, with its level, and after all that it holds. The root's level is 0.
  std::function<void(const Text& folder, int32_t level)> onEnter;
  std::function<void()> onLeave;
  /// A listing failed or broke off. The walk goes on.
  std::function<void(const Text& pattern, const Status& status)> onFailure;
};

/// "folder\*", which is how logs and error entries name a listing.
inline Text SearchPatternOf(TextView folder) { return files::PathIn(folder, u"*"); }

/// Visits what lies below `root`, not the root itself. What `visit` answers for a file plays no part.
void WalkFolder(const Text& root, const FolderWalk& walk, FunctionRef<Descent(const WalkedItem&)> visit);

}  // namespace vekt
