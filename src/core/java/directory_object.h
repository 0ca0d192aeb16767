#pragma once

#include <optional>

#include "core/java/collections.h"
#include "core/java/object.h"

namespace vekt {

/// The server's DirectoryObject: a node of the directory tree.
class DirectoryObject : public JavaObject {
 public:
  /// A new node without values.
  DirectoryObject();

  void SetGuid(TextView guid) const;
  /// Despite its name, the whole DN.
  void SetRelativeName(TextView dn) const;
  void SetObjectClass(TextView objectClass) const;
  void SetName(TextView name) const;
  void SetIsLeaf(bool isLeaf) const;
  void SetIsContainer(bool isContainer) const;
  /// Each child under its GetID.
  void SetChildObjects(const Properties& children) const;

  std::optional<Text> GetID() const;
};

}  // namespace vekt
