#pragma once

#include <cstddef>
#include <map>
#include <unordered_map>
#include <vector>

#include "base/acl.h"

namespace vekt {

/// A folder's allow and deny entries, merged: those of one trustee that agree in inheritance, type and scope are one.
class FolderPermissionMap {
 public:
  struct Trustee {
    Sid sid;
    /// Inherited before explicit, then allow before deny, then by scope.
    std::map<size_t, Ace> entries;
  };

  /// Generic all by itself counts as full control.
  void Add(const Ace& ace);
  /// Whether the merged entry of this kind has exactly this mask.
  bool Holds(const Ace& ace) const;

  /// In the order in which they were first added.
  const std::vector<Trustee>& trustees() const { return trustees_; }

 private:
  std::vector<Trustee> trustees_;
  std::unordered_map<Sid, size_t> positions_;
};

}  // namespace vekt
