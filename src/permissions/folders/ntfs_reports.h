#pragma once

#include <cstdint>
#include <optional>

#include "core/java/listener.h"
#include "core/session.h"

namespace vekt {

/// The reports that choose folders of a tree, and send a row for each entry of each. `includesShare` adds the entries
/// of the share to those of a root that is chosen.
class NTFSReports : public HandlerBase {
 public:
  /// The folders that are protected against inheritance.
  void GetNonInheritableFiles(const Text& root, bool includesShare, const Listener& listener);
  /// The subfolders on which the trustee, one of its groups or Everyone is allowed full control.
  void GetFilesOverFullControl(const Text& root, const Text& trusteeDn, const Listener& listener);
  /// The folders on which one of the SIDs or Everyone is allowed exactly `permission`: the key of full control, a mask,
  /// or 0 for anything. Here a depth of 1 is the root alone.
  void GetFilesOverAnyControl(const Text& root, const Text& trusteeDn, const Texts& trusteeSids, const Text& permission,
                              int32_t depth, bool includesShare, const std::optional<Properties>& options,
                              const Listener& listener);

  /// A row for every folder below `root`, read as the calling thread.
  ArrayList GetFilesForShare(const Text& root);
  /// From each SID to the SIDs of all its groups.
  Properties GetMemberOfForTrustee(const Texts& trusteeSids);
};

}  // namespace vekt
