#include "core/tree_walk.h"

#include "base/dn.h"
#include "base/text_set.h"
#include "core/row_loop.h"
#include "platform/directory/children.h"

namespace vekt {
namespace {

constexpr TextView kDistinguishedName = u"distinguishedName";

/// The DNs of the objects that have children; nothing when they could not all be learnt. The schema cannot tell: it
/// lets users and computers have children too.
std::optional<TextSet> FindParents(const DirectoryEntry& base, const Listener& listener) {
  TextSet parents;
  const SearchEnd end = ForEachRow(base.Find(u"(objectClass=*)", {}), listener,
                                   [&](const Row& row) { parents.insert(ParentDN(row.dn)); });
  if (end.IsBrokenOff()) return std::nullopt;
  return parents;
}

struct TreeWalk {
  const Names& attributes;
  const std::optional<TextSet>& parents;
  const Listener& listener;
  FunctionRef<void(const Row&)> visit;

  void VisitChildren(const DirectoryEntry& container) const {
    const SearchEnd end = ForEachRow(FindChildren(container, attributes), listener, [&](const Row& child) {
      visit(child);
      Descend(container, child);
    });
    if (end.IsBrokenOff()) LogUnlisted(container.dn(), end.code);
  }

  void Descend(const DirectoryEntry& container, const Row& child) const {
    if (child.Find(kDistinguishedName) == nullptr) {
      return Log(kCourse, "Error in Getting ObjectAttribute:distinguishedName,hr:%x,dwReturn:%d", kOk, 0);
    }
    if ((parents && !parents->contains(child.dn)) || listener.IsCompleted()) return;
    const Result<DirectoryEntry> opened = container.Open(EscapeADsPath(child.dn));
    if (!opened) return LogUnlisted(child.dn, opened.error().code());
    VisitChildren(*opened);
  }

  static void LogUnlisted(TextView dn, Code code) {
    Log(kCourse, "Error in listing the children of %ws,hr:%x", dn, code);
  }
};

}  // namespace

void ForEachDescendant(const DirectoryEntry& base, Scope scope, Names attributes, const Listener& listener,
                       FunctionRef<void(const Row&)> visit) {
  attributes.emplace_back(kDistinguishedName);
  const std::optional<TextSet> parents = scope == Scope::Subtree ? FindParents(base, listener) : TextSet();
  TreeWalk{attributes, parents, listener, visit}.VisitChildren(base);
}

}  // namespace vekt
