#pragma once

#include <optional>

#include "base/text_set.h"
#include "core/java/directory_object.h"
#include "core/session.h"

namespace vekt {

/// Reads the directory tree one level at a time. Failures are only logged.
class ADTreeBrowser : public HandlerBase {
 public:
  /// The node of `root`, a DN or a GUID, with its children; with `classes`, only those of one of them. The leaf test
  /// costs a request for each child that could have children, and without it no child is a leaf.
  std::optional<DirectoryObject> GetChildObjects(const Text& root, bool rootIsGuid, const std::optional<Texts>& classes,
                                                 bool skipLeafTest);
  /// The domain's node and that of the container of its Group Policy objects. One that cannot be read is null.
  /// The list itself is always there; the type makes the native return null without a connection.
  std::optional<ArrayList> GetObjectsGPM(const Text& domainDn);

 private:
  Properties ReadChildren(const DirectoryEntry& container, const Texts& classes, bool skipLeafTest);
  DirectoryObject ChildNode(const DirectoryEntry& container, const Row& child, bool skipLeafTest);
  const Result<bool>& IsContainer(const DirectoryEntry& server, const Text& objectClass);
  bool MayHaveChildren(const Text& dn) const;
  JavaObject PoliciesNode(const Text& domainDn) const;

  TextMap<Result<bool>> containerClasses_;
};

}  // namespace vekt
