#include "permissions/folders/folder_walk.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace vekt {
namespace {

/// Keeps its own stack, since a tree may be deeper than the thread's allows.
class Walker {
 public:
  Walker(const FolderWalk& walk, FunctionRef<Descent(const WalkedItem&)> visit) : walk_(walk), visit_(visit) {}

  void Run(const Text& root) {
    if (ListsFoldersAt(0)) Enter({.path = root});
    while (!open_.empty()) {
      OpenFolder& folder = open_.back();
      if (IsStopped() || !Reaches(Level()) || folder.next == folder.entries.size()) {
        Leave();
      } else {
        Step(folder);
      }
    }
  }

 private:
  struct OpenFolder {
    Text path;
    /// It is a link, or lies behind one.
    bool isLinked = false;
    /// Asked for only once a link has been met, since it costs a request.
    std::optional<Result<files::ItemId>> id;
    std::vector<files::Entry> entries;
    size_t next = 0;
  };

  /// Of the items in the innermost open folder.
  int32_t Level() const { return static_cast<int32_t>(open_.size()); }
  bool Reaches(int32_t level) const { return walk_.depth == kWholeTree || level <= walk_.depth; }
  bool ListsFoldersAt(int32_t level) const { return walk_.listsDeepestLevel || Reaches(level + 1); }
  bool IsStopped() const { return walk_.listener != nullptr && walk_.listener->IsCompleted(); }

  void Step(OpenFolder& parent) {
    const files::Entry entry = std::move(parent.entries[parent.next++]);
    OpenFolder child{.path = files::PathIn(parent.path, entry.name),
                     .isLinked = parent.isLinked || entry.IsLink() || entry.IsDfsLink()};
    if (visit_({child.path, entry, Level()}) == Descent::Skip || !entry.IsFolder()) return;
    if (!ListsFoldersAt(Level()) || (entry.IsLink() && !walk_.entersLinks) || IsStopped()) return;
    if (child.isLinked && MayComeRound(child, entry)) return;
    Enter(std::move(child));
  }

  bool MayComeRound(OpenFolder& folder, const files::Entry& entry) {
    const Result<files::ItemId>& id = IdOf(folder);
    // Where items have no numbers, a second link on one path is the only sign of a loop.
    if (!id) return entry.IsLink() && open_.back().isLinked;
    return std::ranges::any_of(open_, [&](OpenFolder& outer) { return IdOf(outer) == *id; });
  }

  static const Result<files::ItemId>& IdOf(OpenFolder& folder) {
    if (!folder.id) folder.id = files::Identify(folder.path);
    return *folder.id;
  }

  void Enter(OpenFolder folder) {
    if (walk_.onEnter) walk_.onEnter(folder.path, Level());
    Result<files::Listing> listing = files::List(folder.path);
    const Status end = listing ? listing->end : listing.error();
    if (!end.ok() && walk_.onFailure && !IsStopped()) walk_.onFailure(SearchPatternOf(folder.path), end);
    if (listing) folder.entries = std::move(listing->entries);
    if (!walk_.visitsFiles) std::erase_if(folder.entries, [](const files::Entry& entry) { return !entry.IsFolder(); });
    open_.push_back(std::move(folder));
  }

  void Leave() {
    open_.pop_back();
    if (walk_.onLeave) walk_.onLeave();
  }

  const FolderWalk& walk_;
  FunctionRef<Descent(const WalkedItem&)> visit_;
  /// From the root inwards.
  std::vector<OpenFolder> open_;
};

}  // namespace

void WalkFolder(const Text& root, const FolderWalk& walk, FunctionRef<Descent(const WalkedItem&)> visit) {
  Walker(walk, visit).Run(root);
}

}  // namespace vekt
